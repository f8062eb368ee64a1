#include "engine/camera/CameraSystem.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"

void CameraSystem::Update(float, float) {
    for (CameraBrain* brain : FindObjectsOfType<CameraBrain>())
        brain->UpdateCameras();
}

CameraSystem* CameraSystem::Install(Engine& engine) {
    if (auto* existing = engine.GetSystem<CameraSystem>())
        return existing;
    return engine.AddSystem<CameraSystem>();
}
