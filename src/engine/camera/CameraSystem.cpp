/*
 * Runs the camera brains from the engine's update, skipping those that are disabled or about to be
 * destroyed. UpdateCameras ignores repeats within a frame, so a brain's own LateUpdate adds
 * nothing afterwards.
 */
#include "engine/camera/CameraSystem.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"

void CameraSystem::Update(float, float) {
    Engine* engine = Engine::Current();
    if (!engine)
        return;
    for (const Ref<CameraBrain>& ref : brains.Items())
        if (CameraBrain* brain = ref.Get(); brain && !brain->IsDestroyRequested() && brain->IsActiveAndEnabled())
            brain->UpdateCameras();
}

CameraSystem* CameraSystem::Install(Engine& engine) {
    if (auto* existing = engine.GetSystem<CameraSystem>())
        return existing;
    return engine.AddSystem<CameraSystem>();
}
