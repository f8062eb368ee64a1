/*
 * Keeps positions inside the level's rectangle by clamping x and z separately, after drawing each
 * side in by the radius, and registers the area so that the static call can find it.
 */
#include "world/state/PlayArea.h"

#include "engine/core/Bounds.h"
#include "engine/physics/Collider.h"

#include <algorithm>

void PlayArea::Awake() {
    instance = this;
}

void PlayArea::OnDestroy() {
    // Another area may have taken the slot since; it must stay registered.
    if (instance.Get() == this)
        instance.Reset();
}

namespace {
float ClampAxis(float v, float lo, float hi, float radius) {
    lo += radius;
    hi -= radius;
    // With limits -100 and 100, radius 10 turns 95 into 90. Radius 120 makes the limits cross (20
    // and -20), which std::clamp does not allow, so the middle, 0, is used.
    return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) * 0.5f;
}
} // namespace

Vector3 PlayArea::Clamp(const Vector3& p, float radius) const {
    // The rectangle is two-dimensional: its y bounds the world's z.
    return {ClampAxis(p.x, min.x, max.x, radius), p.y, ClampAxis(p.z, min.y, max.y, radius)};
}

float PlayArea::GroundHeight() const {
    Collider* c = ground.Get();
    return c ? c->GetBounds().max.y : 0.0f;
}

Vector3 PlayArea::KeepInside(const Vector3& p, float radius) {
    PlayArea* area = instance.Get();
    return area ? area->Clamp(p, radius) : p;
}
