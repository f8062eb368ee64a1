#include "world/state/PlayArea.h"

#include "engine/core/Bounds.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <optional>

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
    return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) * 0.5f;
}

// The nearest point where a circle of `radius` lies inside the piece of land; none when it is too
// narrow for the circle (a big hole does not go out on a pier).
std::optional<Vector2> ClampToLand(const PlayArea::Land& land, Vector2 p, float radius) {
    if (land.radius <= 0.0f) {
        if (land.max.x - land.min.x < 2.0f * radius || land.max.y - land.min.y < 2.0f * radius)
            return std::nullopt;
        return Vector2{ClampAxis(p.x, land.min.x, land.max.x, radius), ClampAxis(p.y, land.min.y, land.max.y, radius)};
    }
    Vector2 d = p - land.center;
    float room = land.radius - radius, distance = glm::length(d);
    if (room < 0.0f)
        return std::nullopt;
    return distance <= room ? p : land.center + d * (room / distance);
}
} // namespace

Vector3 PlayArea::Clamp(const Vector3& p, float radius) const {
    Vector2 at{p.x, p.z};
    if (!land.empty()) {
        std::optional<Vector2> best;
        for (const Land& piece : land) {
            std::optional<Vector2> inside = ClampToLand(piece, at, radius);
            if (inside && (!best || glm::length(*inside - at) < glm::length(*best - at)))
                best = inside;
        }
        // Wider than every piece: the middle of the first, the main land.
        at = best ? *best
                  : (land.front().radius > 0.0f ? land.front().center : (land.front().min + land.front().max) * 0.5f);
    }
    return {ClampAxis(at.x, min.x, max.x, radius), p.y, ClampAxis(at.y, min.y, max.y, radius)};
}

float PlayArea::GroundHeight() const {
    Collider* c = ground.Get();
    return c ? c->GetBounds().max.y : 0.0f;
}

Vector3 PlayArea::KeepInside(const Vector3& p, float radius) {
    PlayArea* area = instance.Get();
    return area ? area->Clamp(p, radius) : p;
}
