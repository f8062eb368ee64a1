#pragma once

#include "engine/physics/PlanarGraph.h"

#include <cstdint>
#include <vector>

// A polygon's corners in doubly linked loops, to be spliced and cut down in place. Each loop has its
// filled side on the left.
struct RingCorner {
    uint32_t point; // index into the point list the loops were made from
    PlanarPoint at;
    uint32_t prev, next;
};

struct PolygonRings {
    std::vector<RingCorner> corners;

    // Links the loop's points in order and returns its first corner.
    uint32_t AddLoop(const std::vector<PlanarPoint>& points, const std::vector<uint32_t>& loop);
    // A new unlinked corner at the same point as c.
    uint32_t Copy(uint32_t c);
    void Unlink(uint32_t c);
    const RingCorner& operator[](uint32_t c) const { return corners[c]; }
    const PlanarPoint& Prev(uint32_t c) const { return corners[corners[c].prev].at; }
    const PlanarPoint& Next(uint32_t c) const { return corners[corners[c].next].at; }
    // Whether the corner turns left (strictly): its neighbours' triangle faces the filled side.
    bool Convex(uint32_t c) const { return PlanarCross(Prev(c), corners[c].at, Next(c)) > 0.0; }
    // Whether the direction d, leaving corner c, starts into the filled side.
    bool Inward(uint32_t c, const PlanarPoint& d) const;
};
