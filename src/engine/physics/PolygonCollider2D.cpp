#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Transform.h"

#include <algorithm>

void PolygonCollider2D::SetPathCount(int count) {
    paths.resize(static_cast<size_t>(std::max(0, count)));
}

const Path2D& PolygonCollider2D::GetPath(int index) const {
    static const Path2D EMPTY;
    if (index < 0 || index >= GetPathCount())
        return EMPTY;
    return paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, Path2D points) {
    if (index < 0)
        return;
    if (index >= GetPathCount())
        SetPathCount(index + 1);
    paths[static_cast<size_t>(index)] = std::move(points);
}

int PolygonCollider2D::GetTotalPointCount() const {
    int total = 0;
    for (const Path2D& p : paths)
        total += static_cast<int>(p.size());
    return total;
}

Vector2 PolygonCollider2D::TransformPoint2D(const Vector2& local) const {
    Vector3 world = GetTransform()->TransformPoint(Vector3(local + offset, 0.0f));
    return {world.x, world.y};
}

std::shared_ptr<CollisionMesh> PolygonCollider2D::CreateMesh() const {
    std::vector<Path2D> world;
    world.reserve(paths.size());
    for (const Path2D& p : paths) {
        Path2D& out = world.emplace_back();
        out.reserve(p.size());
        for (const Vector2& v : p)
            out.push_back(TransformPoint2D(v));
    }
    return BuildFilledMesh(world);
}
