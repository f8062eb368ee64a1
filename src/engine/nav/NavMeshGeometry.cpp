/*
 * Collects triangles into two flat arrays, positions and indices, as input for a navigation mesh.
 * The rectangle and box helpers end in AddTriangle, which gives each triangle three new vertices,
 * so shared corners are repeated. Corner order carries meaning: it decides which way a face
 * points.
 */
#include "engine/nav/NavMeshGeometry.h"

#include <cstring>

int NavMeshGeometry::AddVertex(const Vector3& v) {
    int index = VertexCount();
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
    return index;
}

void NavMeshGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    int ia = AddVertex(a);
    int ib = AddVertex(b);
    int ic = AddVertex(c);
    triangles.insert(triangles.end(), {ia, ib, ic});
}

void NavMeshGeometry::AddGroundRectangle(const Vector2& minXZ, const Vector2& maxXZ, float y) {
    Vector3 a{minXZ.x, y, minXZ.y};
    Vector3 b{minXZ.x, y, maxXZ.y};
    Vector3 c{maxXZ.x, y, maxXZ.y};
    Vector3 d{maxXZ.x, y, minXZ.y};
    // Both halves are wound so that the normal points up. This holds while minXZ is the smaller
    // corner on both axes; swapping one axis turns the rectangle face down.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void NavMeshGeometry::AddBox(const Vector3& center, const Vector3& size) {
    Vector3 lo = center - size * 0.5f;
    Vector3 hi = center + size * 0.5f;
    AddGroundRectangle({lo.x, lo.z}, {hi.x, hi.z}, hi.y);
    // Sides, wound outwards: they are steep, so they only block.
    Vector3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                    {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    const int sides[4][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto& s : sides) {
        // Taking the third corner before the second points the face out: side {0, 1, 5, 4} gives
        // 0, 5, 1, whose normal is -Z.
        AddTriangle(c[s[0]], c[s[2]], c[s[1]]);
        AddTriangle(c[s[0]], c[s[3]], c[s[2]]);
    }
}

void NavMeshGeometry::Append(const NavMeshGeometry& other) {
    // Read before the insert, since it shifts the copied indices: with 30 vertices already here,
    // index 2 becomes 32.
    int base = VertexCount();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (int index : other.triangles)
        triangles.push_back(base + index);
}

uint64_t NavMeshGeometry::Hash() const {
    // FNV-1a over the raw vertex and index bytes.
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < bytes; ++i) {
            hash ^= p[i];
            hash *= 1099511628211ull;
        }
    };
    // The lengths go in first, so the split between vertex and index bytes is part of the hash.
    size_t counts[2] = {vertices.size(), triangles.size()};
    mix(counts, sizeof(counts));
    mix(vertices.data(), vertices.size() * sizeof(float));
    mix(triangles.data(), triangles.size() * sizeof(int));
    return hash;
}
