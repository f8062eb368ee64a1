#pragma once

#include "engine/core/OverlayBatch.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GpuTextureCache.h"
#include "engine/render/ShaderProgram.h"

// Draws 2D overlay batches (the UI, the statistics panel) over the scene, in screen pixels.
class OverlayRenderer {
public:
    OverlayRenderer() = default;
    ~OverlayRenderer();
    OverlayRenderer(const OverlayRenderer&) = delete;
    OverlayRenderer& operator=(const OverlayRenderer&) = delete;

    bool Init();
    void Draw(const OverlayBatch& batch, int width, int height, GpuTextureCache& textures, FrameStats& stats);

private:
    ShaderProgram program;
    unsigned vao = 0;
    unsigned vbo = 0;
    bool ready = false;
};
