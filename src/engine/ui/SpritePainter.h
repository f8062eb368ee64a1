#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

// Draws anti-aliased shapes into one square cell of a sprite sheet. Shapes are signed distance
// functions in cell units (0..1, y up); each is blended over what is already there.
class SpritePainter {
public:
    SpritePainter(std::vector<uint8_t>& rgba, int atlasWidth, int cellX, int cellY, int cellSize);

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

    template <class F> void Field(F&& distance, Vector4 colour) {
        for (int y = 0; y < cellSize; y++)
            for (int x = 0; x < cellSize; x++) {
                Vector2 p{(static_cast<float>(x) + 0.5f) / static_cast<float>(cellSize),
                          1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(cellSize)};
                float d = distance(p) * static_cast<float>(cellSize);
                float coverage = d <= -0.5f ? 1.0f : (d >= 0.5f ? 0.0f : 0.5f - d);
                if (coverage > 0.0f)
                    Blend(x, y, colour, coverage);
            }
    }

private:
    void Blend(int x, int y, Vector4 colour, float coverage);
    std::vector<uint8_t>& rgba;
    int atlasWidth;
    int cellX, cellY, cellSize;
};

// Signed distances used by the painter (negative inside).
namespace Sdf {
float Circle(Vector2 p, Vector2 c, float r);
float Box(Vector2 p, Vector2 c, Vector2 half, float radius);
float Segment(Vector2 p, Vector2 a, Vector2 b, float r);
float Polygon(Vector2 p, const std::vector<Vector2>& v);
} // namespace Sdf
