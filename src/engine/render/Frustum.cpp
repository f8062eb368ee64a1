/*
 * Turns a view-projection matrix into six inward-facing planes, then tests axis-aligned boxes
 * against them. A box is rejected only when it lies wholly outside one plane, so a few unseen
 * boxes near the corners still pass.
 */
#include "engine/render/Frustum.h"

Frustum Frustum::FromMatrix(const Matrix4x4& m) {
    Frustum f;
    Vector4 row[4];
    // glm stores columns, so row r is gathered from element r of each column.
    for (int r = 0; r < 4; r++)
        row[r] = Vector4{m[0][r], m[1][r], m[2][r], m[3][r]};
    f.planes[0] = row[3] + row[0];
    f.planes[1] = row[3] - row[0];
    f.planes[2] = row[3] + row[1];
    f.planes[3] = row[3] - row[1];
    f.planes[4] = row[3] + row[2];
    f.planes[5] = row[3] - row[2];
    for (Vector4& p : f.planes)
        p /= glm::length(Vector3(p));
    return f;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vector4& p : planes) {
        Vector3 n{p};
        Vector3 farthest{n.x >= 0.0f ? box.max.x : box.min.x, n.y >= 0.0f ? box.max.y : box.min.y,
                         n.z >= 0.0f ? box.max.z : box.min.z};
        // If even the corner farthest along the normal is behind the plane, the whole box is:
        // normal (1,0,0), w 2 and a box with x from -5 to -3 give -3 + 2 = -1.
        if (glm::dot(n, farthest) + p.w < 0.0f)
            return false;
    }
    return true;
}
