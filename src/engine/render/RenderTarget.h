#pragma once

#include "engine/render/OverlayBatch.h"

// The frame is drawn into this offscreen buffer (multisampled when asked), then resolved and copied to
// the window. Reading pixels back therefore never depends on the window being visible.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates the buffers when the size or sample count changed; false when the driver refuses.
    bool Ensure(int width, int height, int samples);
    void Bind() const;
    // Resolves the samples and copies the frame to the window's framebuffer.
    void Present() const;
    // The resolved frame, top row first.
    Texture2D Read() const;
    int Width() const { return width; }
    int Height() const { return height; }

private:
    void Release();
    unsigned drawFbo = 0, colorRb = 0, depthRb = 0;
    unsigned resolveFbo = 0, resolveRb = 0;
    int width = 0, height = 0, samples = 0;
};
