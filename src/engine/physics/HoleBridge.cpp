#include "engine/physics/HoleBridge.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr uint32_t NONE = std::numeric_limits<uint32_t>::max();

uint32_t Leftmost(const PolygonRings& rings, uint32_t start) {
    uint32_t best = start;
    for (uint32_t c = rings[start].next; c != start; c = rings[c].next) {
        const PlanarPoint &p = rings[c].at, &b = rings[best].at;
        if (p.x < b.x || (p.x == b.x && p.y < b.y))
            best = c;
    }
    return best;
}

// Of the corners at the same point as c in c's loop, one from which direction d leads inside.
uint32_t CornerFacing(const PolygonRings& rings, uint32_t c, const PlanarPoint& d) {
    uint32_t k = c;
    do {
        if (rings[k].at == rings[c].at && rings.Inward(k, d))
            return k;
        k = rings[k].next;
    } while (k != c);
    return c;
}

// A corner of the loop at `outer` that h, the leftmost point of an opening inside it, can see.
// A ray from h towards -x meets the loop first on an edge that runs downwards (its filled side
// faces h); that edge's left end is seen from h unless other corners stand in the triangle between
// h, the hit and that end, and then the one seen at the smallest angle from the ray is.
uint32_t VisibleCorner(const PolygonRings& rings, uint32_t outer, const PlanarPoint& h) {
    double hitX = -std::numeric_limits<double>::infinity();
    uint32_t hit = NONE;
    bool exact = false;
    uint32_t c = outer;
    do {
        uint32_t n = rings[c].next;
        const PlanarPoint &u = rings[c].at, &v = rings[n].at;
        if (u.y == h.y && v.y == h.y) {
            uint32_t nearer = u.x > v.x ? c : n;
            if (rings[nearer].at.x <= h.x && rings[nearer].at.x > hitX) {
                hitX = rings[nearer].at.x;
                hit = nearer;
                exact = true;
            }
        } else if (u.y >= h.y && v.y <= h.y) {
            double x = u.x + (h.y - u.y) * (v.x - u.x) / (v.y - u.y);
            if (x <= h.x && x > hitX) {
                hitX = x;
                exact = (u.y == h.y) || (v.y == h.y);
                hit = exact ? (u.y == h.y ? c : n) : (u.x < v.x ? c : n);
            }
        }
        c = n;
    } while (c != outer);
    if (hit == NONE || exact)
        return hit;

    PlanarPoint m = rings[hit].at, at(hitX, h.y);
    bool up = m.y > h.y;
    auto inTriangle = [&](const PlanarPoint& p) {
        // h, the hit and m, in counter-clockwise order whichever side of the ray m lies
        return up ? PlanarCross(h, at, p) <= 0.0 && PlanarCross(at, m, p) <= 0.0 && PlanarCross(m, h, p) <= 0.0
                  : PlanarCross(h, at, p) >= 0.0 && PlanarCross(at, m, p) >= 0.0 && PlanarCross(m, h, p) >= 0.0;
    };
    uint32_t best = hit;
    double bestSlope = std::abs(m.y - h.y) / (h.x - m.x);
    c = outer;
    do {
        const PlanarPoint& p = rings[c].at;
        if (p != m && p.x < h.x && inTriangle(p) && rings.Inward(c, h - p)) {
            double slope = std::abs(p.y - h.y) / (h.x - p.x);
            if (slope < bestSlope || (slope == bestSlope && p.x > rings[best].at.x)) {
                best = c;
                bestSlope = slope;
            }
        }
        c = rings[c].next;
    } while (c != outer);
    return best;
}
} // namespace

void BridgeOpenings(PolygonRings& rings, uint32_t outer, std::vector<uint32_t> openings) {
    for (uint32_t& o : openings)
        o = Leftmost(rings, o);
    std::sort(openings.begin(), openings.end(), [&rings](uint32_t a, uint32_t b) {
        const PlanarPoint &p = rings[a].at, &q = rings[b].at;
        return p.x != q.x ? p.x < q.x : p.y < q.y;
    });
    for (uint32_t h : openings) {
        uint32_t m = VisibleCorner(rings, outer, rings[h].at);
        if (m == NONE)
            continue; // not inside after all: left out rather than joined across something
        m = CornerFacing(rings, m, rings[h].at - rings[m].at);
        h = CornerFacing(rings, h, rings[m].at - rings[h].at);
        // outer ... m -> h -> the opening round to h's predecessor -> h' -> m' -> m's old successor
        uint32_t h2 = rings.Copy(h), m2 = rings.Copy(m);
        uint32_t mNext = rings[m].next, hPrev = rings[h].prev;
        auto& corners = rings.corners;
        corners[m].next = h;
        corners[h].prev = m;
        corners[hPrev].next = h2;
        corners[h2].prev = hPrev;
        corners[h2].next = m2;
        corners[m2].prev = h2;
        corners[m2].next = mNext;
        corners[mNext].prev = m2;
    }
}
