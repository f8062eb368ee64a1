#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

// A CPU-side RGBA image. The renderer uploads it on first use and again whenever `version` changes,
// so UI code can draw glyph atlases and procedural sprites without knowing about the GPU.
struct Texture2D {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4, top row first
    uint64_t version = 1;
    bool smooth = true; // linear filtering; false for crisp pixel art
};

// One vertex of the 2D overlay, in screen pixels with the origin at the top-left corner.
struct OverlayVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color; // straight alpha, multiplied with the texture
};

// A run of triangles that share one texture (none = plain colour) and one clip rectangle.
struct OverlayDraw {
    std::shared_ptr<const Texture2D> texture;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0; // a multiple of 3
    glm::vec4 clip{0.0f, 0.0f, 1e9f, 1e9f}; // x, y, width, height in pixels
};

// What the UI hands to the renderer each frame, drawn in order over the 3D scene.
struct OverlayBatch {
    std::vector<OverlayVertex> vertices;
    std::vector<OverlayDraw> draws;
    void Clear() {
        vertices.clear();
        draws.clear();
    }
};

// Anything that fills the overlay (the UI system, the frame-statistics panel).
class IOverlaySource {
public:
    virtual ~IOverlaySource() = default;
    virtual void FillOverlay(OverlayBatch& batch, int screenWidth, int screenHeight) = 0;
};
