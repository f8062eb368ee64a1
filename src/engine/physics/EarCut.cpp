#include "engine/physics/EarCut.h"

#include "engine/physics/CornerGrid.h"
#include "engine/physics/HoleBridge.h"
#include "engine/physics/PolygonRings.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {
constexpr uint32_t NONE_CORNER = UINT32_MAX;

// A corner whose triangle is thinner than this (twice its area over its longest side squared)
// counts as straight: cut off, such a sliver could face down once its points are floats, and it
// holds next to no area.
constexpr double FLAT = 1e-6;

bool Flat(const PlanarPoint& a, const PlanarPoint& b, const PlanarPoint& c) {
    PlanarPoint ab = b - a, bc = c - b, ca = a - c;
    double longest = std::max({glm::dot(ab, ab), glm::dot(bc, bc), glm::dot(ca, ca)});
    return std::abs(PlanarCross(a, b, c)) <= FLAT * longest;
}

double TwiceArea(const std::vector<PlanarPoint>& points, const std::vector<uint32_t>& loop) {
    double area = 0.0;
    for (size_t i = 0, n = loop.size(); i < n; i++) {
        const PlanarPoint &a = points[loop[i]], &b = points[loop[(i + 1) % n]];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool InsideLoop(const std::vector<PlanarPoint>& points, const std::vector<uint32_t>& loop, const PlanarPoint& p) {
    bool inside = false;
    for (size_t i = 0, n = loop.size(), j = n - 1; i < n; j = i++) {
        const PlanarPoint &a = points[loop[i]], &b = points[loop[j]];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Cuts one loop (openings already joined in) into ears.
class EarClipper {
public:
    EarClipper(PolygonRings& rings, uint32_t start, size_t count, std::vector<uint32_t>& triangles)
        : rings(rings), grid(rings, start, count), gone(rings.corners.size(), 0), count(count), triangles(triangles) {}

    void Run(uint32_t start) {
        uint32_t ear = start, stop = start;
        while (count > 3) {
            uint32_t next = rings[ear].next;
            if (IsEar(ear)) {
                Cut(ear);
                ear = stop = next;
                continue;
            }
            ear = next;
            if (ear != stop)
                continue;
            // A whole round without an ear: only flat corners, or float error, can leave a loop so.
            if (DropFlatCorners(ear)) {
                stop = ear;
                continue;
            }
            // Last resort: cut the sharpest left turn anyway rather than leave the area open.
            uint32_t best = NONE_CORNER;
            double bestTurn = 0.0;
            uint32_t c = ear;
            do {
                double turn = PlanarCross(rings.Prev(c), rings[c].at, rings.Next(c));
                if (turn > bestTurn && !Flat(rings.Prev(c), rings[c].at, rings.Next(c))) {
                    bestTurn = turn;
                    best = c;
                }
                c = rings[c].next;
            } while (c != ear);
            if (best == NONE_CORNER)
                return;
            ear = stop = rings[best].next;
            Cut(best);
        }
        if (count == 3 && rings.Convex(ear) && !Flat(rings.Prev(ear), rings[ear].at, rings.Next(ear)))
            Cut(ear);
    }

private:
    PolygonRings& rings;
    CornerGrid grid;
    std::vector<char> gone;
    size_t count;
    std::vector<uint32_t>& triangles;

    void Remove(uint32_t c) {
        rings.Unlink(c);
        gone[c] = 1;
        count--;
    }
    void Cut(uint32_t b) {
        triangles.insert(triangles.end(), {rings[rings[b].prev].point, rings[b].point, rings[rings[b].next].point});
        Remove(b);
    }

    // Whether the triangle of corner b and its neighbours can be cut off: it turns left (more than
    // barely) and no other corner that could reach into it (one that does not turn left) lies
    // inside or on it.
    bool IsEar(uint32_t b) const {
        const PlanarPoint &pa = rings.Prev(b), &pb = rings[b].at, &pc = rings.Next(b);
        return rings.Convex(b) && !Flat(pa, pb, pc) && !AnyInside(b, [this](uint32_t k) { return !rings.Convex(k); });
    }

    // Whether a corner for which `counts` holds lies inside or on the triangle of corner b and its
    // neighbours, whichever way that turns. Corners at the same point as one of the three are where
    // the loop meets itself, and stay outside.
    template <class Counts> bool AnyInside(uint32_t b, Counts counts) const {
        uint32_t a = rings[b].prev, c = rings[b].next;
        const PlanarPoint &pa = rings[a].at, &pb = rings[b].at, &pc = rings[c].at;
        double turn = PlanarCross(pa, pb, pc) < 0.0 ? -1.0 : 1.0;
        PlanarPoint lo = glm::min(pa, glm::min(pb, pc)), hi = glm::max(pa, glm::max(pb, pc));
        return grid.Any(lo, hi, [&](uint32_t k) {
            if (gone[k] || k == a || k == b || k == c)
                return false;
            const PlanarPoint& p = rings[k].at;
            if (p.x < lo.x || p.x > hi.x || p.y < lo.y || p.y > hi.y || p == pa || p == pb || p == pc)
                return false;
            return turn * PlanarCross(pa, pb, p) >= 0.0 && turn * PlanarCross(pb, pc, p) >= 0.0 &&
                   turn * PlanarCross(pc, pa, p) >= 0.0 && counts(k);
        });
    }

    // Drops corners that add or take no area to speak of: one at the same point as the next, or one
    // (nearly) in line with both neighbours and no other corner in the sliver between them, which
    // would end up on the wrong side. Returns whether any went; `start` is kept on a remaining
    // corner.
    bool DropFlatCorners(uint32_t& start) {
        bool dropped = false;
        uint32_t c = start;
        for (size_t seen = 0, n = count; seen < n && count > 2; seen++) {
            uint32_t next = rings[c].next;
            if (rings[c].at == rings.Next(c) ||
                (Flat(rings.Prev(c), rings[c].at, rings.Next(c)) && !AnyInside(c, [](uint32_t) { return true; }))) {
                Remove(c);
                dropped = true;
                if (c == start)
                    start = next;
            }
            c = next;
        }
        return dropped;
    }
};
} // namespace

std::vector<uint32_t> EarCut(const std::vector<PlanarPoint>& points, const std::vector<std::vector<uint32_t>>& loops) {
    std::vector<size_t> outers, openings;
    std::vector<double> areas(loops.size());
    for (size_t i = 0; i < loops.size(); i++) {
        areas[i] = TwiceArea(points, loops[i]);
        if (areas[i] > 0.0)
            outers.push_back(i);
        else if (areas[i] < 0.0)
            openings.push_back(i);
    }
    // Each opening belongs to the smallest outer loop around it, judged from the middle of one of
    // its edges: a corner may be shared with an island standing in the opening, but an edge never is.
    std::vector<std::vector<size_t>> inside(loops.size());
    for (size_t o : openings) {
        PlanarPoint p = 0.5 * (points[loops[o][0]] + points[loops[o][1]]);
        size_t owner = SIZE_MAX;
        for (size_t k : outers)
            if ((owner == SIZE_MAX || areas[k] < areas[owner]) && InsideLoop(points, loops[k], p))
                owner = k;
        if (owner != SIZE_MAX)
            inside[owner].push_back(o);
    }
    std::vector<uint32_t> triangles;
    PolygonRings rings;
    for (size_t k : outers) {
        rings.corners.clear();
        uint32_t outer = rings.AddLoop(points, loops[k]);
        std::vector<uint32_t> starts;
        for (size_t o : inside[k])
            starts.push_back(rings.AddLoop(points, loops[o]));
        BridgeOpenings(rings, outer, starts);
        size_t count = 1;
        for (uint32_t c = rings[outer].next; c != outer; c = rings[c].next)
            count++;
        EarClipper(rings, outer, count, triangles).Run(outer);
    }
    return triangles;
}
