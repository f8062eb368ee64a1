/*
 * Keeps closed 2D paths and turns them into a filled triangle mesh in world coordinates. Reading a
 * path out of range gives an empty one, writing past the end grows the list, and a negative index
 * is ignored. CreateMesh transforms every path and compares the result with the outlines of its
 * last full triangulation: a pure shift reuses that mesh, anything else goes to BuildFilledMesh
 * and replaces the cache.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace {
// Whether `now` is `before` with every point moved by one offset, which `move` receives.
bool IsTranslation(const std::vector<Path2D>& now, const std::vector<Path2D>& before, Vector2& move) {
    if (now.size() != before.size())
        return false;
    bool first = true;
    for (size_t i = 0; i < now.size(); i++) {
        if (now[i].size() != before[i].size())
            return false;
        // The first path with points supplies the offset, and later ones must match it. Sizes were
        // compared above, so before[i][0] exists.
        if (first && !now[i].empty()) {
            move = now[i][0] - before[i][0];
            first = false;
        }
        if (!MovedBy(now[i], before[i], move, TRANSLATION_TOLERANCE))
            return false;
    }
    // If all paths are empty no offset was taken, so this is false and CreateMesh triangulates.
    return !first && std::isfinite(move.x) && std::isfinite(move.y);
}
} // namespace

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

Path2D PolygonCollider2D::TransformPath(int index) const {
    const Path2D& local = GetPath(index);
    // One matrix for the whole path: the plane's points only need its 2D part.
    const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
    Vector2 ax(m[0][0], m[0][1]), ay(m[1][0], m[1][1]), origin(m[3][0], m[3][1]);
    // Folds offset in once for all points: with origin x 5, x scale 2 and offset 1, origin becomes
    // 7 and local x 3 lands on 13, the same as 5 + 2 * (3 + 1).
    origin += ax * offset.x + ay * offset.y;
    Path2D out;
    out.reserve(local.size());
    for (const Vector2& v : local)
        out.push_back(origin + ax * v.x + ay * v.y);
    return out;
}

std::shared_ptr<CollisionMesh> PolygonCollider2D::CreateMesh() const {
    std::vector<Path2D> world;
    world.reserve(paths.size());
    for (int i = 0; i < GetPathCount(); i++)
        world.push_back(TransformPath(i));
    Vector2 move(0.0f);
    if (IsTranslation(world, triangulatedPaths, move)) {
        auto mesh = std::make_shared<CollisionMesh>();
        mesh->indices = triangulated.indices;
        mesh->vertices.reserve(triangulated.vertices.size());
        for (const Vector3& v : triangulated.vertices)
            mesh->vertices.emplace_back(v.x + move.x, v.y + move.y, v.z);
        return mesh;
    }
    auto mesh = BuildFilledMesh(world);
    // The cache changes only here, so each shift is measured from the last real triangulation and
    // rounding does not build up.
    triangulatedPaths = std::move(world);
    triangulated = *mesh;
    return mesh;
}
