#pragma once

#include "engine/core/Math.h"

// Where a camera is and how it sees: what a virtual camera offers and the brain blends.
struct CameraState {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;

    // t in [0, 1]: position and lens linearly, rotation along the shortest arc.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};
