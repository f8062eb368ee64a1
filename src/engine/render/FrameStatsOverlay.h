#pragma once

#include "engine/core/OverlayBatch.h"
#include "engine/render/FrameStats.h"

#include <string>

// The frame-statistics panel (F3): frame time, simulation and drawing time, draw calls and triangles,
// drawn with a small built-in vector font in the top-left corner.
class FrameStatsOverlay : public IOverlaySource {
public:
    explicit FrameStatsOverlay(const FrameStats& stats) : stats(stats) {}
    bool visible = false;
    void FillOverlay(OverlayBatch& batch, int screenWidth, int screenHeight) override;
    std::string Text() const;

private:
    const FrameStats& stats;
    double smoothedFrameMs = 0.0;
};
