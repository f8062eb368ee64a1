#pragma once

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

#include <functional>
#include <vector>

class Collider;

// Decides, before any shape test, whether a query looks at a collider at all.
using ColliderFilter = std::function<bool(const Collider*)>;

// Static access to the current engine's physics world. Without a world the calls log an error line
// and do nothing (queries return nothing).
class Physics {
public:
    static constexpr int ALL_LAYERS = -1;

    static Vector3 GetGravity();
    static void SetGravity(const Vector3& g);
    // Whether colliders on the two layers meet at all; content sets this once per project.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Switches one pair of colliders off (or back on) from the next physics step until switched back.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);
    // Every enabled collider that touches the sphere, on a layer in `layerMask`.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = ALL_LAYERS);
    // The same into `out` (emptied first, its storage reused), looking only at the colliders
    // `accept` takes (all when it is empty); the accepted ones come in the order of the full query.
    static void OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out,
                              int layerMask = ALL_LAYERS, const ColliderFilter& accept = {});
    // Every collider the ray meets within `maxDistance`, nearest first, one hit per collider.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                              int layerMask = ALL_LAYERS);
    // The same into `hits` (emptied first, its storage reused): for queries made every frame.
    static void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::vector<RaycastHit>& hits, int layerMask = ALL_LAYERS);
};
