#pragma once

#include "engine/core/OverlayBatch.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GpuTextureCache.h"
#include "engine/render/ShaderProgram.h"

#include <vector>

// Draws 2D overlay batches (the UI, the statistics panel) over the scene, in screen pixels. Runs of
// draws that follow one another in the buffer under the same clip, each with the run's texture or with
// none, go out as one draw call: the triangles are drawn in the same order, so the picture is the same.
class OverlayRenderer {
public:
    OverlayRenderer() = default;
    ~OverlayRenderer();
    OverlayRenderer(const OverlayRenderer&) = delete;
    OverlayRenderer& operator=(const OverlayRenderer&) = delete;

    bool Init();
    void Draw(const OverlayBatch& batch, int width, int height, GpuTextureCache& textures, FrameStats& stats);

private:
    // One draw call: a stretch of the vertex buffer with one texture (0: plain colour) and one scissor box.
    struct Run {
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        unsigned texture = 0;
        int scissor[4] = {0, 0, 0, 0};
    };
    ShaderProgram program;
    std::vector<OverlayVertex> vertices; // the batch's, plain-colour ones marked for the shader
    std::vector<Run> runs;
    unsigned vao = 0;
    unsigned vbo = 0;
    bool ready = false;
};
