/*
 * Adds flat ground shapes to a MeshBuilder. Disc and Band go round a circle in equal steps with
 * At, while Strip works from a line. Band and Strip leave the winding to FlatUp; Disc passes a
 * point below each triangle instead.
 */
#include "content/worlds/WorldGround.h"

#include <cmath>
#include <utility>

namespace WorldGround {

namespace {
Vector3 At(Vector3 center, float radius, float y, int i, int segments) {
    float a = glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(segments));
    return {center.x + radius * std::sin(a), y, center.z + radius * std::cos(a)};
}
} // namespace

void FlatUp(MeshBuilder& b, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, const Color& c) {
    // Swapping p1 and p3 reverses the winding but keeps the p0-p2 diagonal. Corners (0,0,0),
    // (1,0,0), (1,0,1) give a cross product with y = -1, so they are swapped.
    if (glm::cross(p1 - p0, p2 - p0).y < 0.0f)
        std::swap(p1, p3);
    b.Quad(p0, p1, p2, p3, c);
}

void Disc(MeshBuilder& b, Vector3 center, float radius, float y, const Color& c, int segments) {
    Vector3 middle{center.x, y, center.z};
    for (int i = 0; i < segments; i++) {
        Vector3 p0 = At(center, radius, y, i, segments), p1 = At(center, radius, y, i + 1, segments);
        b.Triangle(middle, p0, p1, c, middle - Vector3{0.0f, 1.0f, 0.0f});
    }
}

void Band(MeshBuilder& b, Vector3 center, float inner, float outer, float y, const Color& c, int segments) {
    for (int i = 0; i < segments; i++)
        FlatUp(b, At(center, inner, y, i, segments), At(center, outer, y, i, segments),
               At(center, outer, y, i + 1, segments), At(center, inner, y, i + 1, segments), c);
}

void Strip(MeshBuilder& b, Vector3 from, Vector3 to, float width, float y, const Color& c) {
    Vector3 dir = to - from;
    dir.y = 0.0f;
    // `from` and `to` must differ in x or z, because a zero direction cannot be normalized.
    Vector3 side = glm::normalize(Vector3{-dir.z, 0.0f, dir.x}) * (width * 0.5f);
    Vector3 lift{0.0f, y, 0.0f};
    from.y = to.y = 0.0f;
    FlatUp(b, from - side + lift, to - side + lift, to + side + lift, from + side + lift, c);
}

} // namespace WorldGround
