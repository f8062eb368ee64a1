/*
 * Converts local quads to overlay vertices and appends them to a shared batch. Begin stores the
 * transform, alpha and clip that later quads use, so it must run before each element; Quad feeds
 * Quad4, which does the culling and merging.
 */
#include "engine/ui/UiPainter.h"

#include <cmath>

UiPainter::UiPainter(OverlayBatch& batch, int screenWidth, int screenHeight, Vector2 uiScreenSize)
    : batch(batch), overlayHeight(static_cast<float>(screenHeight)) {
    // A UI size of zero falls back to a scale of 1 instead of dividing by it.
    overlayScale = Vector2{uiScreenSize.x > 0 ? screenWidth / uiScreenSize.x : 1.0f,
                           uiScreenSize.y > 0 ? screenHeight / uiScreenSize.y : 1.0f};
}

void UiPainter::Begin(const Matrix4x4& localToWorld, float groupAlpha, const Rect* clipScreen) {
    matrix = localToWorld;
    alpha = groupAlpha;
    pixelsPerUnit = glm::length(Vector2{localToWorld[0]}) * overlayScale.x;
    // UI space has y up, so the clip's top edge is y + height: with an overlay 1000 high and a
    // scale of 1, y 100 and height 200 give a top of 700.
    if (clipScreen) {
        // Overlay clips are top-left based.
        clip = glm::vec4{clipScreen->x * overlayScale.x,
                         overlayHeight - (clipScreen->y + clipScreen->height) * overlayScale.y,
                         clipScreen->width * overlayScale.x, clipScreen->height * overlayScale.y};
    } else {
        clip = glm::vec4{0.0f, 0.0f, 1e9f, 1e9f};
    }
}

Vector2 UiPainter::ToOverlay(Vector2 local) const {
    Vector4 w = matrix * Vector4{local, 0.0f, 1.0f};
    return Vector2{w.x * overlayScale.x, overlayHeight - w.y * overlayScale.y};
}

void UiPainter::Quad(const std::shared_ptr<const Texture2D>& texture, Vector2 lo, Vector2 hi, Vector2 uvTopLeft,
                     Vector2 uvBottomRight, Vector4 colour) {
    const Vector2 corners[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
    const Vector2 uvs[4] = {{uvTopLeft.x, uvBottomRight.y}, uvTopLeft, {uvBottomRight.x, uvTopLeft.y}, uvBottomRight};
    Quad4(texture, corners, uvs, colour);
}

void UiPainter::Quad4(const std::shared_ptr<const Texture2D>& texture, const Vector2 (&corners)[4],
                      const Vector2 (&uvs)[4], Vector4 colour) {
    colour.w *= alpha;
    if (colour.w <= 0.0f)
        return;
    Vector2 p[4];
    for (int i = 0; i < 4; i++) {
        p[i] = ToOverlay(corners[i]);
        // Corners are checked before anything is appended, so a bad one drops the whole quad and
        // leaves the batch intact.
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y))
            return;
    }
    // Only the last draw may grow, which keeps the painting order, and only if its vertices end
    // the buffer, since a draw is one contiguous range.
    bool merge = !batch.draws.empty() && batch.draws.back().texture == texture && batch.draws.back().clip == clip &&
                 batch.draws.back().firstVertex + batch.draws.back().vertexCount == batch.vertices.size();
    if (!merge) {
        OverlayDraw d;
        d.texture = texture;
        d.firstVertex = static_cast<uint32_t>(batch.vertices.size());
        d.clip = clip;
        batch.draws.push_back(d);
    }
    for (int i : {0, 1, 2, 0, 2, 3})
        batch.vertices.push_back(OverlayVertex{p[i], uvs[i], colour});
    batch.draws.back().vertexCount += 6;
}
