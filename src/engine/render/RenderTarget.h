#pragma once

#include "engine/core/OverlayBatch.h"

#include <cstdint>

// The frame is drawn into this offscreen buffer (multisampled when asked), then resolved and copied to
// the window. Reading pixels back therefore never depends on the window being visible. The scene may be
// drawn smaller than the frame (`sceneScale` below 1, without multisampling): it is then scaled up
// into a full-size buffer, where the overlay is drawn sharp on top.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates the buffers when the size, sample count or scale changed; false when the driver refuses.
    bool Ensure(int width, int height, int samples, float sceneScale = 1.0f);
    // Binds the scene's buffer; its size is SceneWidth x SceneHeight.
    void Bind() const;
    // After the scene: binds the full-size buffer the overlay goes into (scaling the scene up into it).
    // A scaled scene is scaled straight into the window when the frame need not be read back and the
    // window's buffer takes a scaling copy: that saves copying the whole frame once more to present it.
    void BeginOverlay(bool readBack);
    int SceneWidth() const { return sceneWidth; }
    int SceneHeight() const { return sceneHeight; }
    // Resolves the samples and copies the frame to the window's framebuffer (unless it is already there).
    void Present() const;
    // The resolved frame, top row first.
    Texture2D Read() const;
    int Width() const { return width; }
    int Height() const { return height; }
    // Whether the scene's buffer still holds the last scene alone once the frame is done (the overlay
    // went into another buffer): true for a scene drawn smaller than the frame.
    bool KeepsSceneApart() const { return scaled; }
    // Rises each time the buffers are made anew (their contents are then lost).
    uint64_t Generation() const { return generation; }

private:
    void Release();
    unsigned drawFbo = 0, colorRb = 0, depthRb = 0;
    unsigned resolveFbo = 0, resolveRb = 0;
    int width = 0, height = 0, samples = 0;
    int sceneWidth = 0, sceneHeight = 0;
    float scale = 1.0f;
    bool scaled = false;
    int windowSamples = -1; // of the window's own buffer; -1 not asked yet
    bool inWindow = false;  // this frame's overlay went straight into the window
    uint64_t generation = 0;
};
