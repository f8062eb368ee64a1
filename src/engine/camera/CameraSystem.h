#pragma once

#include "engine/core/EngineSystem.h"

class Engine;

// Updates every camera brain after the frame's updates, routines and tweens, so that LateUpdate
// readers (screen indicators, labels over objects) see the camera where it is drawn.
class CameraSystem : public EngineSystem {
public:
    static constexpr int ORDER = 500;
    int Order() const override { return ORDER; }
    void Update(float deltaTime, float unscaledDeltaTime) override;
    static CameraSystem* Install(Engine& engine);
};
