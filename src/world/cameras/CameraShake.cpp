/*
 * Shakes the live virtual camera by raising the gains on its noise channel, waiting, then setting
 * them to zero. Both steps look the camera up again, which overwrites the cached brain, vcam and
 * noise.
 */
#include "world/cameras/CameraShake.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace {
Transform* MainCameraTransform() {
    if (Camera* main = Camera::Main())
        return main->GetTransform();
    CameraBrain* brain = CameraBrain::Main();
    return brain ? brain->GetTransform() : nullptr;
}
} // namespace

void CameraShake::Awake() {
    if (!camTrans)
        camTrans = MainCameraTransform();
}

void CameraShake::LookUpLiveCamera() {
    if (!camTrans) // the camera may have arrived after this component
        camTrans = MainCameraTransform();
    // Each reference comes from the one before, so a null anywhere clears the rest and no stale
    // channel stays behind.
    brain = camTrans ? camTrans->GetGameObject()->GetComponent<CameraBrain>() : nullptr;
    vcam = brain ? brain->GetActiveVirtualCamera() : nullptr;
    noise = vcam ? vcam->GetNoise() : nullptr;
}

void CameraShake::Noise(float amplitudeGain, float frequencyGain) {
    LookUpLiveCamera();
    if (!noise) {
        // A set vcam means only the last link, its noise channel, was missing.
        Debug::LogError(vcam ? "CameraShake: live camera " + vcam->GetGameObject()->name + " has no noise channel!!!"
                             : std::string("CameraShake: no live camera!!!"));
        return;
    }
    noise->amplitudeGain = amplitudeGain;
    noise->frequencyGain = frequencyGain;
}

void CameraShake::Noise() {
    // Returns without waiting out the shake; the coroutine stills the camera later.
    StartCoroutine(ShakeRoutine());
}

Routine CameraShake::ShakeRoutine() {
    Noise(SHAKE_AMPLITUDE, SHAKE_FREQUENCY);
    co_await WaitForSeconds{SHAKE_SECONDS};
    Noise(0.0f, 0.0f);
}
