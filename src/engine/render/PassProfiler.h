#pragma once

#include "engine/render/FrameStats.h"

#include <chrono>

// Times each pass of a frame: the CPU time to submit it, and the GPU time through timer queries kept
// for a few frames so that reading them never waits for the GPU. Needs a current GL context.
class PassProfiler {
public:
    PassProfiler() = default;
    ~PassProfiler();
    PassProfiler(const PassProfiler&) = delete;
    PassProfiler& operator=(const PassProfiler&) = delete;

    // Off: CPU times only. A software rasteriser has no GPU to time, and its timer queries make it
    // draw the frame in pieces.
    bool gpuTiming = true;
    // On: each pass waits for the GL work it submitted, so that its CPU time includes the rasterising
    // it caused. A software rasteriser defers that work to whatever first needs the pixels, which would
    // charge the whole scene to the pass after it. Costs the overlap of submitting and drawing.
    bool finishPasses = false;
    // Collects finished GPU times into `stats` and starts a frame.
    void BeginFrame(FrameStats& stats);
    void Begin(RenderPass pass, FrameStats& stats);
    void End(FrameStats& stats);

private:
    static constexpr int FRAMES = 4; // queries in flight per pass
    using Clock = std::chrono::steady_clock;
    bool Ready();
    unsigned queries[FRAMES][RENDER_PASS_COUNT] = {};
    bool issued[FRAMES][RENDER_PASS_COUNT] = {};
    int frame = 0;
    int state = 0; // 0 not tried, 1 ready, -1 no timer queries
    bool open = false;
    bool queryOpen = false;
    RenderPass openPass = RenderPass::Opaque;
    Clock::time_point openedAt{};
};
