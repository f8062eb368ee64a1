#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

class Camera;

// The ground a shadow map covers: a square of `radius` around `focus`, seen along the sun.
struct ShadowReach {
    Vector3 focus{0.0f};
    float radius = 0.0f;
};

// The ground the camera looks at, where its view axis meets the ground plane.
ShadowReach FitShadow(const Camera& camera);
// The sun's view-projection over `reach` for a map of `size` texels, its centre snapped to whole texels.
Matrix4x4 LightMatrix(const ShadowReach& reach, const Vector3& sunDirection, int size);
// Where the shadow of `box` can fall on surfaces above `floor`.
Bounds ShadowSweep(const Bounds& box, const Vector3& sunDirection, float floor);
// The part of a map (x0, y0, x1, y1 in 0..1) that `box` covers seen through `lightViewProj`, with
// `margin` to spare on each side.
Vector4 ShadowRect(const Bounds& box, const Matrix4x4& lightViewProj, float margin);
