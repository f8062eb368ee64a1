#include "engine/physics/PlanarMesh.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>
#include <cmath>

namespace {
// Shapes carrying planar data say so with this user index; their user pointer is the data.
constexpr int PLANAR_TAG = 0x504c414e;
// Vertices this close to the first one's plane count as in it.
constexpr float FLAT_TOLERANCE = 1e-5f;
// Points this far outside a triangle (relative to its edge length) still count as on it, so that
// a point on an edge shared by two triangles is never lost to rounding.
constexpr float EDGE_SLACK = 1e-6f;
} // namespace

std::unique_ptr<PlanarMesh> PlanarMesh::From(const std::vector<float>& positions, const std::vector<int>& indices) {
    if (positions.size() < 9 || indices.size() < 3)
        return nullptr;
    float z = positions[2];
    for (size_t i = 2; i < positions.size(); i += 3)
        if (std::abs(positions[i] - z) > FLAT_TOLERANCE)
            return nullptr;
    auto mesh = std::make_unique<PlanarMesh>();
    mesh->height = z;
    size_t vertexCount = positions.size() / 3;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        float p[6];
        bool valid = true;
        for (int k = 0; k < 3; k++) {
            int index = indices[t + k];
            if (index < 0 || static_cast<size_t>(index) >= vertexCount) {
                valid = false;
                break;
            }
            p[2 * k] = positions[3 * index];
            p[2 * k + 1] = positions[3 * index + 1];
        }
        if (!valid)
            continue;
        float twice = (p[2] - p[0]) * (p[5] - p[1]) - (p[4] - p[0]) * (p[3] - p[1]);
        if (twice == 0.0f)
            continue; // covers nothing
        if (twice < 0.0f) {
            std::swap(p[2], p[4]);
            std::swap(p[3], p[5]);
        }
        mesh->corners.insert(mesh->corners.end(), p, p + 6);
        mesh->boxes.insert(mesh->boxes.end(), {std::min({p[0], p[2], p[4]}), std::min({p[1], p[3], p[5]}),
                                               std::max({p[0], p[2], p[4]}), std::max({p[1], p[3], p[5]})});
    }
    if (mesh->boxes.empty())
        return nullptr;
    return mesh;
}

const PlanarMesh* PlanarMesh::Of(const btCollisionShape* shape) {
    if (!shape || shape->getUserIndex() != PLANAR_TAG)
        return nullptr;
    return static_cast<const PlanarMesh*>(shape->getUserPointer());
}

void PlanarMesh::Attach(btCollisionShape* shape, const PlanarMesh* mesh) {
    if (!shape || !mesh)
        return;
    shape->setUserIndex(PLANAR_TAG);
    shape->setUserPointer(const_cast<PlanarMesh*>(mesh));
}

bool PlanarMesh::Contains(float x, float y) const {
    for (size_t t = 0, n = boxes.size() / 4; t < n; t++) {
        const float* b = &boxes[4 * t];
        if (x < b[0] || y < b[1] || x > b[2] || y > b[3])
            continue;
        const float* p = &corners[6 * t];
        bool inside = true;
        for (int e = 0; e < 3 && inside; e++) {
            float ax = p[2 * e], ay = p[2 * e + 1];
            float bx = p[(2 * e + 2) % 6], by = p[(2 * e + 3) % 6];
            float ex = bx - ax, ey = by - ay;
            float cross = ex * (y - ay) - ey * (x - ax);
            inside = cross >= -EDGE_SLACK * (ex * ex + ey * ey);
        }
        if (inside)
            return true;
    }
    return false;
}
