#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Collider;

// The part of a level that the holes may use: a rectangle on the ground, (x, z) from `min` to
// `max`. A hole keeps its whole opening inside it. A level without one lets holes go anywhere.
class PlayArea : public Component {
public:
    static inline Ref<PlayArea> instance;

    Vector2 min{-100.0f};
    Vector2 max{100.0f};
    // The level's real ground; its top is the ground height (0 without one).
    Ref<Collider> ground;

    void Awake() override;
    void OnDestroy() override;

    // The nearest point to `p` at which a circle of `radius` around it lies inside (its height kept);
    // a circle wider than the area sits in its middle.
    Vector3 Clamp(const Vector3& p, float radius) const;
    float GroundHeight() const;
    // The same through the level's area, or `p` itself when the level has none.
    static Vector3 KeepInside(const Vector3& p, float radius);
};
