#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/core/ComponentRoster.h"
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

private:
    // Searching every component for brains each frame cost a tenth of a headless match, so the
    // brains found are kept until a component is added anywhere; destroyed ones drop out through
    // their handles. A brain the list misses still updates itself in its LateUpdate.
    ComponentRoster<CameraBrain> brains;
};
