#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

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
