#pragma once

#include "engine/core/Math.h"
#include "engine/core/OverlayBatch.h"
#include "engine/ui/Rect.h"

#include <memory>

// Turns quads in an element's local space into overlay triangles in screen pixels. It carries the
// element's transform, the alpha of its canvas groups and the clip rectangle, and merges
// consecutive quads of one texture into one draw.
class UiPainter {
public:
    UiPainter(OverlayBatch& batch, int screenWidth, int screenHeight, Vector2 uiScreenSize);

    // Set before an element draws.
    void Begin(const Matrix4x4& localToWorld, float alpha, const Rect* clipScreen);

    // A quad from lo to hi in local units with texture corners (upper-left uvTopLeft, lower-right uvBottomRight).
    void Quad(const std::shared_ptr<const Texture2D>& texture, Vector2 lo, Vector2 hi, Vector2 uvTopLeft,
              Vector2 uvBottomRight, Vector4 colour);
    // A general quad: four local corners (lower-left, upper-left, upper-right, lower-right) and their uvs.
    void Quad4(const std::shared_ptr<const Texture2D>& texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
               Vector4 colour);

    // Screen pixels one local unit spans (for choosing a glyph size).
    float PixelsPerUnit() const { return pixelsPerUnit; }

private:
    Vector2 ToOverlay(Vector2 local) const;
    OverlayBatch& batch;
    Vector2 overlayScale;
    float overlayHeight;
    Matrix4x4 matrix{1.0f};
    float alpha = 1.0f;
    glm::vec4 clip{0.0f, 0.0f, 1e9f, 1e9f};
    float pixelsPerUnit = 1.0f;
};
