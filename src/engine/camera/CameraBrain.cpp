/*
 * Once a frame, picks the live virtual camera, steps it and copies its state to this object's
 * Transform and lens. `output` holds the last view shown and becomes the start of the next blend.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

CameraBrain* CameraBrain::Main() {
    return FindObjectOfType<CameraBrain>();
}

void CameraBrain::UpdateCameras() {
    // A repeat call, such as LateUpdate after the system's update, would otherwise advance
    // damping, noise and blend twice.
    if (lastFrame == Time::frameCount)
        return;
    lastFrame = Time::frameCount;
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
    VirtualCamera* next = VirtualCamera::Pick();
    if (next != live.Get()) {
        // Blend from whatever was shown (mid-blend included); the first camera is a cut.
        if (hasOutput && defaultBlend > 0.0f) {
            blendFrom = output;
            blendElapsed = 0.0f;
            blendDuration = defaultBlend;
        } else {
            blendDuration = 0.0f;
        }
        live = next;
    }
    VirtualCamera* cam = live.Get();
    // With no camera the last view stays, and a camera that appears later blends from it.
    if (!cam)
        return;
    cam->UpdateCamera(dt);
    CameraState target = cam->GetState();
    if (IsBlending()) {
        blendElapsed += dt;
        float t = blendDuration > 0.0f ? std::min(1.0f, blendElapsed / blendDuration) : 1.0f;
        // Smoothstep easing: a quarter of the way through, t = 0.25 gives a weight of about 0.16.
        // The target is read afresh each frame, so the blend follows a moving camera.
        output = CameraState::Lerp(blendFrom, target, t * t * (3.0f - 2.0f * t));
    } else {
        output = target;
    }
    hasOutput = true;
    GetTransform()->SetPositionAndRotation(output.position, output.rotation);
    if (Camera* lens = GetComponent<Camera>())
        lens->fieldOfView = output.fieldOfView;
}
