#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

// World-space triangles a navigation mesh is built from. Triangles whose face points up (counter-clockwise
// seen from above) and are flatter than the agent's slope limit are walkable; the rest only block.
struct NavMeshGeometry {
    std::vector<float> vertices; // x, y, z per vertex
    std::vector<int> triangles;  // three vertex indices per triangle

    int AddVertex(const Vector3& v);
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    // A flat walkable rectangle at height y between two corners of the XZ plane.
    void AddGroundRectangle(const Vector2& minXZ, const Vector2& maxXZ, float y);
    // A solid axis-aligned box: its top is walkable, its sides block.
    void AddBox(const Vector3& center, const Vector3& size);
    void Append(const NavMeshGeometry& other);

    bool IsEmpty() const { return triangles.empty(); }
    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // Fingerprint of the triangles, so a level that loads again finds the mesh it built before.
    uint64_t Hash() const;
};
