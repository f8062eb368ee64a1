/*
 * Holds the mesh operations that keep identity, versions and bounds consistent for whoever caches
 * a mesh. Ids come from one atomic counter and are never shared by two meshes, while the versions
 * tell a cache that the contents behind an id have changed.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace {
std::atomic<uint64_t> nextMeshId{1};
}

Bounds TransformBounds(const Bounds& box, const Matrix4x4& m) {
    Vector3 center = Vector3(m * Vector4(box.Center(), 1.0f));
    Vector3 half = box.Size() * 0.5f;
    Vector3 extent{0.0f};
    // Absolute values sum the reach of each box axis: half sizes (2,1,1) turned 90 degrees about Z
    // become (1,2,1).
    for (int axis = 0; axis < 3; axis++)
        extent += glm::abs(Vector3(m[axis])) * half[axis];
    return Bounds{center - extent, center + extent};
}

Mesh::Mesh() : id(nextMeshId++) {}

// Versions restart at 1, which is unambiguous because the id is new.
Mesh::Mesh(const Mesh& other)
    : positions(other.positions), normals(other.normals), colors(other.colors), uvs(other.uvs), indices(other.indices),
      subMeshes(other.subMeshes), id(nextMeshId++), bounds(other.bounds) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        positions = other.positions;
        normals = other.normals;
        colors = other.colors;
        uvs = other.uvs;
        indices = other.indices;
        subMeshes = other.subMeshes;
        // The id stays the same on assignment, so only the raised versions reveal the new
        // contents; this also recomputes the bounds.
        MarkChanged();
    }
    return *this;
}

void Mesh::MarkChanged() {
    version++;
    vertexVersion++;
    RecalculateBounds();
}

Mesh::SubMesh Mesh::GetSubMesh(int index) const {
    // Out-of-range indices are clamped: with two sub-meshes, index 5 returns the second.
    if (subMeshes.empty())
        return SubMesh{0, static_cast<uint32_t>(indices.size())};
    return subMeshes[std::clamp(index, 0, static_cast<int>(subMeshes.size()) - 1)];
}

void Mesh::RecalculateNormals() {
    // Vertices that no triangle uses keep this upward normal. The versions are not raised here, so
    // an already uploaded mesh also needs MarkChanged.
    normals.assign(positions.size(), Vec3::up);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3& a = positions[indices[i]];
        const Vector3& b = positions[indices[i + 1]];
        const Vector3& c = positions[indices[i + 2]];
        Vector3 n = Vec3::Normalized(glm::cross(b - a, c - a));
        normals[indices[i]] = normals[indices[i + 1]] = normals[indices[i + 2]] = n;
    }
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds = Bounds{};
        return;
    }
    // Starting from a real vertex keeps the box from taking in a point outside the mesh.
    bounds = Bounds{positions[0], positions[0]};
    for (const Vector3& p : positions)
        bounds.Encapsulate(p);
}
