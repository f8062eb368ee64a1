/*
 * Keeps polygon corners in one growing array and links them into loops by index, so an index stays
 * valid as corners are added. Unlinking takes a corner out of its loop but not out of the array.
 */
#include "engine/physics/PolygonRings.h"

uint32_t PolygonRings::AddLoop(const std::vector<PlanarPoint>& points, const std::vector<uint32_t>& loop) {
    auto first = static_cast<uint32_t>(corners.size());
    auto n = static_cast<uint32_t>(loop.size());
    // Adding n first keeps the unsigned index from wrapping: with n 3 and first 4, corner 4 gets
    // prev 6 and next 5.
    for (uint32_t i = 0; i < n; i++)
        corners.push_back({loop[i], points[loop[i]], first + (i + n - 1) % n, first + (i + 1) % n});
    return first;
}

uint32_t PolygonRings::Copy(uint32_t c) {
    RingCorner copy = corners[c];
    auto index = static_cast<uint32_t>(corners.size());
    copy.prev = copy.next = index;
    corners.push_back(copy);
    return index;
}

void PolygonRings::Unlink(uint32_t c) {
    corners[corners[c].prev].next = corners[c].next;
    corners[corners[c].next].prev = corners[c].prev;
}

bool PolygonRings::Inward(uint32_t c, const PlanarPoint& d) const {
    // The filled wedge runs counter-clockwise from the way to the next corner to the way back.
    PlanarPoint toNext = Next(c) - corners[c].at, toPrev = Prev(c) - corners[c].at;
    auto cross = [](const PlanarPoint& u, const PlanarPoint& v) { return u.x * v.y - u.y * v.x; };
    bool afterNext = cross(toNext, d) > 0.0, beforePrev = cross(d, toPrev) > 0.0;
    // A straight or reflex corner's wedge spans at least half a turn, so passing one side is
    // enough.
    return cross(toNext, toPrev) > 0.0 ? afterNext && beforePrev : afterNext || beforePrev;
}
