/*
 * Blends two camera states, clamping t first so the unclamped lens interpolation cannot overshoot
 * either end.
 */
#include "engine/camera/CameraState.h"

#include "engine/core/Mathf.h"

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    t = Mathf::Clamp01(t);
    return CameraState{a.position + (b.position - a.position) * t, Quat::Slerp(a.rotation, b.rotation, t),
                       Mathf::LerpUnclamped(a.fieldOfView, b.fieldOfView, t)};
}
