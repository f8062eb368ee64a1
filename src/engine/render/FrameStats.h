#pragma once

// The parts of a drawn frame, in the order they are drawn.
enum class RenderPass {
    StillShadows,  // the cached shadows of what stands still: only when they change
    MovingShadows, // the shadows of what moves, each frame
    Opaque,        // the solid scene and the pits under hole openings
    SeeThrough,    // blended surfaces, far to near, then particles
    ScaleUp,       // a scene drawn smaller than the frame, scaled up into it
    Overlay,       // the UI and the statistics panel
    Present,       // samples resolved and the frame copied to the window
};
inline constexpr int RENDER_PASS_COUNT = 7;
const char* RenderPassName(RenderPass pass);

// What one pass cost: draws and triangles submitted, the CPU time to submit them, and the GPU time they
// took (from timer queries, a few frames late; 0 where the driver has none).
struct PassStats {
    int drawCalls = 0;
    int triangles = 0;
    double cpuMs = 0.0;
    double gpuMs = 0.0;
};

// What one frame cost: CPU time of the game's simulation and of drawing, and the GPU work submitted.
struct FrameStats {
    double frameMs = 0.0;      // from the start of one frame to the start of the next
    double simulationMs = 0.0; // input, physics, updates: the frame up to drawing
    double renderMs = 0.0;     // building and submitting the draws, including the buffer swap
    double prepareMs = 0.0;    // of which culling, merging and sorting before the first pass
    int drawCalls = 0;
    int triangles = 0;
    int objects = 0; // renderers drawn after culling
    PassStats passes[RENDER_PASS_COUNT];
    RenderPass current = RenderPass::Opaque; // where Count adds

    void Count(int draws, int tris) {
        drawCalls += draws;
        triangles += tris;
        passes[static_cast<int>(current)].drawCalls += draws;
        passes[static_cast<int>(current)].triangles += tris;
    }
    PassStats& Pass(RenderPass pass) { return passes[static_cast<int>(pass)]; }
    const PassStats& Pass(RenderPass pass) const { return passes[static_cast<int>(pass)]; }
    // Clears the counts of a new frame; the GPU times stay until newer ones arrive.
    void BeginFrame() {
        drawCalls = triangles = objects = 0;
        for (PassStats& p : passes)
            p.drawCalls = p.triangles = 0, p.cpuMs = 0.0;
    }
};
