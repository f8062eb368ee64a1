#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

// The six planes of a view-projection volume, for skipping what cannot be seen.
struct Frustum {
    Vector4 planes[6];
    static Frustum FromMatrix(const Matrix4x4& viewProjection);
    bool Intersects(const Bounds& box) const;
};
