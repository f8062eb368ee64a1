#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

// How far a point may stray from a pure move of a mesh or outline (on each axis, in metres) and still
// count as moved: the float noise of placing the same shape again somewhere else.
inline constexpr float TRANSLATION_TOLERANCE = 1e-4f;

// Whether every point of `now` is the same point of `before` plus `move`, within `tolerance` on each
// axis (both lists the same length).
template <class V>
bool MovedBy(const std::vector<V>& now, const std::vector<V>& before, const V& move, float tolerance) {
    for (size_t i = 0; i < now.size(); i++) {
        V error = glm::abs(now[i] - before[i] - move);
        for (int k = 0; k < V::length(); k++)
            if (!(error[k] <= tolerance))
                return false;
    }
    return true;
}

// Triangles for a mesh collider: vertex positions in the collider's local space and three indices
// per triangle. Shared by pointer so that a rebuilt mesh replaces the old one as a whole.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    // The area of the triangles seen from +Z (flat meshes lie in the XY plane).
    float AreaXY() const;
    // Whether this mesh is `base` with every vertex moved by one offset, within `tolerance` on each
    // axis, and the same triangles; `offset` is set to that move when it is.
    bool IsTranslationOf(const CollisionMesh& base, float tolerance, Vector3& offset) const;
};
