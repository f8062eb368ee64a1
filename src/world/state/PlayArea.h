#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

class Collider;

// The part of a level that the holes may use: a rectangle on the ground, (x, z) from `min` to
// `max`, and where the level is an island, its land: discs and boxes (the beach, the piers). A hole
// keeps its whole opening inside the rectangle and inside one piece of land. A level without one lets
// holes go anywhere.
class PlayArea : public Component {
public:
    static inline Ref<PlayArea> instance;

    // A piece of land: a disc (`radius` > 0) round `center`, or the box from `min` to `max`.
    struct Land {
        Vector2 center{0.0f};
        float radius = 0.0f;
        Vector2 min{0.0f}, max{0.0f};
        static Land Disc(Vector2 center, float radius) { return Land{center, radius, {}, {}}; }
        static Land Box(Vector2 min, Vector2 max) { return Land{{}, 0.0f, min, max}; }
    };

    Vector2 min{-100.0f};
    Vector2 max{100.0f};
    // Empty: the whole rectangle is land.
    std::vector<Land> land;
    // The level's real ground; its top is the ground height (0 without one).
    Ref<Collider> ground;

    void Awake() override;
    void OnDestroy() override;

    // The nearest point to `p` at which a circle of `radius` around it lies inside (its height kept);
    // a circle wider than the area sits in its middle. With land, the circle lies inside one piece of
    // it: where it already does, it stays; else it goes to the nearest piece it fits.
    Vector3 Clamp(const Vector3& p, float radius) const;
    float GroundHeight() const;
    // The same through the level's area, or `p` itself when the level has none.
    static Vector3 KeepInside(const Vector3& p, float radius);
};
