/*
 * Measures a triangle mesh and detects when one is merely a moved copy of another. The comparison
 * is by position in the arrays, so the same shape with reordered vertices or triangles does not
 * match.
 */
#include "engine/physics/CollisionMesh.h"

#include <cmath>
#include <cstring>

float CollisionMesh::AreaXY() const {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3& a = vertices[indices[i]];
        const Vector3& b = vertices[indices[i + 1]];
        const Vector3& c = vertices[indices[i + 2]];
        // Half the cross product, made positive so winding does not matter: (0,0), (4,0), (0,3)
        // gives 6. Overlapping triangles count twice.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

bool CollisionMesh::IsTranslationOf(const CollisionMesh& base, float tolerance, Vector3& offset) const {
    if (vertices.empty() || vertices.size() != base.vertices.size() || indices.size() != base.indices.size())
        return false;
    if (!indices.empty() && std::memcmp(indices.data(), base.indices.data(), indices.size() * sizeof(uint32_t)) != 0)
        return false;
    // The first vertex sets the candidate move, which the others must share within the tolerance.
    // The empty check above makes this access valid.
    Vector3 move = vertices[0] - base.vertices[0];
    if (!MovedBy(vertices, base.vertices, move, tolerance))
        return false;
    if (!std::isfinite(move.x) || !std::isfinite(move.y) || !std::isfinite(move.z))
        return false;
    // Written only on success, so a failed test leaves the caller's value alone.
    offset = move;
    return true;
}
