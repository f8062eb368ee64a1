#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Draws anti-aliased shapes into one square cell of a sprite sheet. Shapes are signed distance
// functions in cell units (0..1, y up); each is blended over what is already there.
class SpritePainter {
public:
    // `everyPixel` turns off the skipping of blocks (see Field), to check it.
    SpritePainter(std::vector<uint8_t>& rgba, int atlasWidth, int cellX, int cellY, int cellSize,
                  bool everyPixel = false);

    void Circle(Vector2 centre, float radius, Vector4 colour);
    void Ring(Vector2 centre, float radius, float halfWidth, Vector4 colour);
    void RoundedBox(Vector2 centre, Vector2 halfSize, float radius, Vector4 colour);
    void Capsule(Vector2 a, Vector2 b, float radius, Vector4 colour);
    // Any simple polygon (even-odd fill), counter-clockwise or not.
    void Polygon(const std::vector<Vector2>& points, Vector4 colour, float grow = 0.0f);
    // A ring cut to the part above (upper = true) or below its centre's horizontal line.
    void HalfRing(Vector2 centre, float radius, float halfWidth, bool upper, Vector4 colour);
    // Darkens (or lightens) what is drawn so far by a factor running from `top` to `bottom`.
    void Shade(float top, float bottom);

    // `distance` must be a true distance (or a bound on it): it changes no faster than the point
    // moves, as circles, boxes, segments, polygons and their unions, intersections and outlines do.
    // That lets blocks of pixels wholly outside the shape be skipped, and those wholly inside be
    // filled without asking each pixel, with the same pixels as asking every one.
    template <class F> void Field(F&& distance, Vector4 colour) {
        const float size = static_cast<float>(cellSize);
        auto pixelCentre = [size](float x, float y) { return Vector2{(x + 0.5f) / size, 1.0f - (y + 0.5f) / size}; };
        for (int by = 0; by < cellSize; by += BLOCK)
            for (int bx = 0; bx < cellSize; bx += BLOCK) {
                int ex = std::min(bx + BLOCK, cellSize), ey = std::min(by + BLOCK, cellSize);
                bool inside = false;
                if (!everyPixel) {
                    // The block's pixel centres lie within `reach` pixels of its middle.
                    float midX = 0.5f * static_cast<float>(bx + ex - 1), midY = 0.5f * static_cast<float>(by + ey - 1);
                    float reach = 0.5f * std::hypot(static_cast<float>(ex - bx - 1), static_cast<float>(ey - by - 1));
                    float d = distance(pixelCentre(midX, midY)) * size;
                    if (d - reach >= 0.5f + SAFETY)
                        continue; // no pixel of it is covered
                    inside = d + reach <= -0.5f - SAFETY;
                }
                for (int y = by; y < ey; y++)
                    for (int x = bx; x < ex; x++) {
                        float coverage = 1.0f;
                        if (!inside) {
                            float d = distance(pixelCentre(static_cast<float>(x), static_cast<float>(y))) * size;
                            coverage = d <= -0.5f ? 1.0f : (d >= 0.5f ? 0.0f : 0.5f - d);
                        }
                        if (coverage > 0.0f)
                            Blend(x, y, colour, coverage);
                    }
            }
    }

private:
    static constexpr int BLOCK = 8;
    static constexpr float SAFETY = 0.25f; // pixels, far beyond the distances' rounding
    void Blend(int x, int y, Vector4 colour, float coverage);
    std::vector<uint8_t>& rgba;
    int atlasWidth;
    int cellX, cellY, cellSize;
    bool everyPixel;
};

// Signed distances used by the painter (negative inside).
namespace Sdf {
float Circle(Vector2 p, Vector2 c, float r);
float Box(Vector2 p, Vector2 c, Vector2 half, float radius);
float Segment(Vector2 p, Vector2 a, Vector2 b, float r);
float Polygon(Vector2 p, const std::vector<Vector2>& v);
} // namespace Sdf
