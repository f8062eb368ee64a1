/*
 * A box kept as its lowest and highest corners, from which centre, size and overlap are computed
 * on demand.
 */
#pragma once

#include "engine/core/Math.h"

// An axis-aligned box in world space: what a collider or a mesh covers.
struct Bounds {
    // The default is a point at the origin, not an empty box: encapsulating (5, 5, 5) gives 0 to 5
    // on each axis. To cover a set of points, start both corners at the first one.
    Vector3 min{0.0f};
    Vector3 max{0.0f};

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return (max - min) * 0.5f; }
    bool Contains(const Vector3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    // Touching counts: 0 to 1 and 1 to 2 overlap on an axis.
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    void Encapsulate(const Vector3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};
