/*
 * Rasterises shapes into one cell of a shared RGBA8 atlas. The shape methods express their outline
 * as a distance lambda, several of them through the Sdf helpers, and hand it to Field, which turns
 * distance into coverage and calls Blend on covered pixels. Drawing order matters: a shape is
 * composited over the bytes already in the cell, and Shade rescales only what was painted before
 * it.
 */
#include "engine/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>

SpritePainter::SpritePainter(std::vector<uint8_t>& rgba, int atlasWidth, int cellX, int cellY, int cellSize,
                             bool everyPixel)
    : rgba(rgba), atlasWidth(atlasWidth), cellX(cellX), cellY(cellY), cellSize(cellSize), everyPixel(everyPixel) {}

// Source-over blending with straight alpha, so the colour sum is divided by the resulting alpha.
// White at half coverage on an empty pixel gives outA 0.5 and colour 0.5 / 0.5 = 1, stored as 255,
// 255, 255, 128, and soft edges do not darken.
void SpritePainter::Blend(int x, int y, Vector4 colour, float coverage) {
    size_t i = (static_cast<size_t>(cellY + y) * static_cast<size_t>(atlasWidth) + static_cast<size_t>(cellX + x)) * 4;
    float srcA = colour.w * coverage;
    float dstA = rgba[i + 3] / 255.0f;
    float outA = srcA + dstA * (1.0f - srcA);
    for (int c = 0; c < 3; c++) {
        float dst = rgba[i + c] / 255.0f;
        float out = outA > 0.0f ? (colour[c] * srcA + dst * dstA * (1.0f - srcA)) / outA : 0.0f;
        rgba[i + c] = static_cast<uint8_t>(std::clamp(out, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    rgba[i + 3] = static_cast<uint8_t>(std::clamp(outA, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void SpritePainter::Circle(Vector2 c, float r, Vector4 colour) {
    Field([&](Vector2 p) { return Sdf::Circle(p, c, r); }, colour);
}

void SpritePainter::Ring(Vector2 c, float r, float w, Vector4 colour) {
    // The band reaches w to both sides of the radius: r 0.4 and w 0.05 cover 0.35 to 0.45.
    Field([&](Vector2 p) { return std::abs(glm::length(p - c) - r) - w; }, colour);
}

void SpritePainter::RoundedBox(Vector2 c, Vector2 half, float radius, Vector4 colour) {
    Field([&](Vector2 p) { return Sdf::Box(p, c, half, radius); }, colour);
}

void SpritePainter::Capsule(Vector2 a, Vector2 b, float r, Vector4 colour) {
    Field([&](Vector2 p) { return Sdf::Segment(p, a, b, r); }, colour);
}

void SpritePainter::Polygon(const std::vector<Vector2>& points, Vector4 colour, float grow) {
    // Subtracting grow moves the zero contour outward by that much, which also rounds convex
    // corners.
    Field([&](Vector2 p) { return Sdf::Polygon(p, points) - grow; }, colour);
}

void SpritePainter::HalfRing(Vector2 c, float r, float w, bool upper, Vector4 colour) {
    Field(
        [&](Vector2 p) {
            float ring = std::abs(glm::length(p - c) - r) - w;
            float side = upper ? c.y - p.y : p.y - c.y; // negative on the kept side
            // The larger of two distances is the intersection of the shapes; near the cut it is a
            // bound, which is all Field asks for.
            return std::max(ring, side);
        },
        colour);
}

void SpritePainter::Shade(float top, float bottom) {
    for (int y = 0; y < cellSize; y++) {
        float f = top + (bottom - top) * (static_cast<float>(y) / static_cast<float>(cellSize - 1));
        for (int x = 0; x < cellSize; x++) {
            size_t i = (static_cast<size_t>(cellY + y) * atlasWidth + static_cast<size_t>(cellX + x)) * 4;
            // Alpha is left alone, so shading never changes the silhouette.
            for (int c = 0; c < 3; c++)
                rgba[i + c] = static_cast<uint8_t>(std::clamp(rgba[i + c] * f, 0.0f, 255.0f));
        }
    }
}

namespace Sdf {
float Circle(Vector2 p, Vector2 c, float r) {
    return glm::length(p - c) - r;
}

float Box(Vector2 p, Vector2 c, Vector2 half, float radius) {
    // The box is shrunk by radius and the result grown back by it, which rounds the corners. With
    // half 0.4 and radius 0.1, a point 0.5 to the right of the centre has q = (0.2, -0.3), giving
    // 0.2 - 0.1 = 0.1 outside.
    Vector2 q = glm::abs(p - c) - half + Vector2{radius};
    return glm::length(glm::max(q, Vector2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(Vector2 p, Vector2 a, Vector2 b, float r) {
    Vector2 pa = p - a, ba = b - a;
    // The floor on the divisor keeps a segment with a == b from dividing zero by zero; it then
    // acts as a circle.
    float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-12f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    // Fewer than three points enclose nothing, and the huge distance makes Field skip every block.
    if (v.size() < 3)
        return 1e9f;
    float d = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        Vector2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-12f), 0.0f, 1.0f);
        // Squared distances are compared, leaving a single square root for the end.
        d = std::min(d, glm::dot(b, b));
        // Counts edges crossed by a ray towards +x. The strict comparison on both ends counts a
        // shared vertex once and rules out horizontal edges, so the division never sees zero.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
}
} // namespace Sdf
