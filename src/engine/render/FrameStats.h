#pragma once

// What one frame cost: CPU time of the game's simulation and of drawing, and the GPU work submitted.
struct FrameStats {
    double frameMs = 0.0;      // from the start of one frame to the start of the next
    double simulationMs = 0.0; // input, physics, updates: the frame up to drawing
    double renderMs = 0.0;     // building and submitting the draws, including the buffer swap
    int drawCalls = 0;
    int triangles = 0;
    int objects = 0; // renderers drawn after culling
};
