#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

class CameraBrain;
class Engine;

// Updates every camera brain after the frame's updates, routines and tweens, so that LateUpdate
// readers (screen indicators, labels over objects) see the camera where it is drawn.
class CameraSystem : public EngineSystem {
public:
    static constexpr int ORDER = 500;
    // Frames between full searches for brains even when the component count stays the same.
    static constexpr int RESCAN_FRAMES = 60;
    int Order() const override { return ORDER; }
    void Update(float deltaTime, float unscaledDeltaTime) override;
    static CameraSystem* Install(Engine& engine);

private:
    // Searching every component for brains each frame cost a tenth of a headless match, so the
    // brains found are kept until components come or go. A brain the list misses still updates
    // itself in its LateUpdate.
    std::vector<Ref<CameraBrain>> brains;
    size_t scannedComponents = 0;
    int framesSinceScan = 0;
};
