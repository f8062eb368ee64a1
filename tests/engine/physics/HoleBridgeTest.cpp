#include "engine/physics/HoleBridge.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>

// The openings are joined through an index of the loop by height; the loop they make must be the
// one a walk round the whole loop per opening made, corner for corner, since which of several
// corners at one point a bridge takes decides the triangles. The walk is kept here as the reference.
namespace reference {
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
} // namespace reference

namespace {
// Outlines as the cutter hands them over: each place one point, shared by every loop through it.
struct Outline {
    std::string name;
    std::vector<PlanarPoint> points;
    std::vector<uint32_t> outer;
    std::vector<std::vector<uint32_t>> openings;
    std::map<std::pair<double, double>, uint32_t> index;

    uint32_t Point(PlanarPoint p) {
        auto [it, added] = index.try_emplace({p.x, p.y}, static_cast<uint32_t>(points.size()));
        if (added)
            points.push_back(p);
        return it->second;
    }
    std::vector<uint32_t> Loop(const std::vector<PlanarPoint>& corners) {
        std::vector<uint32_t> loop;
        for (const PlanarPoint& p : corners)
            loop.push_back(Point(p));
        return loop;
    }
    void Outer(const std::vector<PlanarPoint>& corners) { outer = Loop(corners); }
    // Openings run clockwise.
    void Opening(std::vector<PlanarPoint> corners) {
        std::reverse(corners.begin(), corners.end());
        openings.push_back(Loop(corners));
    }
    void Box(PlanarPoint lo, PlanarPoint hi) { Opening({lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}); }
    void Diamond(PlanarPoint c, double r) { Opening({{c.x - r, c.y}, {c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}}); }
    void Round(PlanarPoint c, double r, int sides) {
        std::vector<PlanarPoint> corners;
        for (int i = 0; i < sides; i++) {
            double a = 2.0 * M_PI * i / sides;
            corners.push_back(c + r * PlanarPoint(std::cos(a), std::sin(a)));
        }
        Opening(corners);
    }
    // The same outline turned about the origin (every point, so shared points stay shared).
    Outline Turned(double degrees) const {
        Outline t = *this;
        t.name += " turned " + std::to_string(static_cast<int>(degrees));
        double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
        for (PlanarPoint& p : t.points)
            p = {c * p.x - s * p.y, s * p.x + c * p.y};
        return t;
    }
};

using Bridge = void (*)(PolygonRings&, uint32_t, std::vector<uint32_t>);

PolygonRings Bridged(const Outline& o, Bridge bridge) {
    PolygonRings rings;
    uint32_t outer = rings.AddLoop(o.points, o.outer);
    std::vector<uint32_t> starts;
    for (const auto& loop : o.openings)
        starts.push_back(rings.AddLoop(o.points, loop));
    bridge(rings, outer, starts);
    return rings;
}

Outline Square(double half) {
    Outline o;
    o.Outer({{-half, -half}, {half, -half}, {half, half}, {-half, half}});
    return o;
}

// Star-shaped openings of random spikes, one to a cell of a grid and nearly filling it: many
// reflex corners with narrow wedges, corners hidden behind others, bridges of every slant.
Outline Stars(unsigned seed) {
    Outline o = Square(16);
    o.name = "random stars " + std::to_string(seed);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> spike(0.2, 0.95), turn(0.0, 2.0 * M_PI);
    for (int i = 0; i < 15; i++)
        for (int j = 0; j < 15; j++) {
            PlanarPoint c(-14.0 + 2 * i, -14.0 + 2 * j);
            int corners = 5 + static_cast<int>(random() % 8);
            double start = turn(random);
            std::vector<PlanarPoint> star;
            for (int k = 0; k < corners; k++) {
                double a = start + 2.0 * M_PI * k / corners;
                star.push_back(c + spike(random) * PlanarPoint(std::cos(a), std::sin(a)));
            }
            o.Opening(star);
        }
    return o;
}

std::vector<Outline> Outlines() {
    std::vector<Outline> all;
    {
        Outline o = Square(10);
        o.name = "one opening";
        o.Round({0.3, -0.2}, 3, 24);
        all.push_back(o);
    }
    {
        Outline o = Square(13);
        o.name = "a grid of squares in line";
        for (int i = 0; i < 12; i++)
            for (int j = 0; j < 12; j++)
                o.Box({-12.0 + 2 * i, -12.0 + 2 * j}, {-11.0 + 2 * i, -11.0 + 2 * j});
        all.push_back(o);
    }
    {
        Outline o = Square(12);
        o.name = "a checkerboard touching at corners";
        for (int i = 0; i < 20; i++)
            for (int j = 0; j < 20; j++)
                if ((i + j) % 2 == 0)
                    o.Box({-10.0 + i, -10.0 + j}, {-9.0 + i, -9.0 + j});
        all.push_back(o);
    }
    {
        Outline o;
        o.name = "diamonds touching the outline and each other";
        std::vector<PlanarPoint> outline = {{0, -6}, {30, -6}, {30, 6}};
        for (int i = 6; i >= 0; i--)
            outline.push_back({2.0 + 4 * i, 6}); // where the upper row touches the top edge
        outline.push_back({0, 6});
        outline.push_back({0, 0}); // where the lower row starts
        o.Outer(outline);
        for (int i = 0; i < 7; i++)
            o.Diamond({2.0 + 4 * i, 0}, 2); // a chain, each touching the next
        for (int i = 0; i < 7; i++)
            o.Diamond({2.0 + 4 * i, 4}, 2); // each touching the one below it and the top edge
        all.push_back(o);
    }
    {
        Outline o;
        o.name = "openings in the teeth of a comb";
        // Notches from the top edge down to y = 4 between teeth; a vertex in the middle of each
        // notch's foot, where a diamond below touches it.
        std::vector<PlanarPoint> comb = {{0, 0}, {40, 0}, {40, 20}};
        for (int t = 9; t >= 0; t--)
            for (PlanarPoint p :
                 {PlanarPoint(3, 20), PlanarPoint(3, 4), PlanarPoint(2, 4), PlanarPoint(1, 4), PlanarPoint(1, 20)})
                comb.push_back(p + PlanarPoint(4.0 * t, 0));
        comb.push_back({0, 20});
        o.Outer(comb);
        for (int t = 0; t < 9; t++)
            o.Box({4.0 * t + 3.5, 6}, {4.0 * t + 4.5, 18}); // in the tooth between notches t and t + 1
        for (int t = 0; t < 10; t++)
            o.Diamond({4.0 * t + 2, 3}, 1);
        all.push_back(o);
    }
    {
        Outline o = Square(20);
        o.name = "a ring of openings around an opening";
        o.Box({-3, -3}, {3, 3});
        for (int k = 0; k < 16; k++) {
            double a = 2.0 * M_PI * k / 16;
            o.Round({10 * std::cos(a), 10 * std::sin(a)}, 1.5, 12);
        }
        all.push_back(o);
    }
    {
        // Cells of a coarse grid each empty, or holding a diamond through its edges' middles (so
        // neighbours touch at a point) or a square: many corners share a place or a height.
        Outline o = Square(31);
        o.name = "random touching cells";
        std::mt19937 random(7);
        for (int i = 0; i < 30; i++)
            for (int j = 0; j < 30; j++) {
                PlanarPoint c(-29.0 + 2 * i, -29.0 + 2 * j);
                switch (random() % 3) {
                case 0:
                    o.Diamond(c, 1);
                    break;
                case 1:
                    o.Box(c - 0.5, c + 0.5);
                    break;
                default:
                    break;
                }
            }
        all.push_back(o);
    }
    {
        Outline o = Square(12);
        o.name = "many round openings at random";
        std::mt19937 random(3);
        std::uniform_real_distribution<double> place(-10.5, 10.5);
        std::vector<PlanarPoint> centres;
        for (int i = 0; i < 200; i++) {
            PlanarPoint c(place(random), place(random));
            if (std::all_of(centres.begin(), centres.end(), [&](PlanarPoint d) { return glm::length(d - c) > 1.05; })) {
                centres.push_back(c);
                o.Round(c, 0.5, 10);
            }
        }
        all.push_back(o);
    }
    {
        // Thin slanted openings, each in a cell of its own: bridges reach far up or down from the
        // openings' leftmost corners, and later openings see past them.
        Outline o = Square(21);
        o.name = "slanted slivers";
        std::mt19937 random(11);
        std::uniform_real_distribution<double> lean(-0.9, 0.9), width(0.05, 0.3);
        for (int i = 0; i < 20; i++)
            for (int j = 0; j < 20; j++) {
                PlanarPoint c(-19.0 + 2 * i, -19.0 + 2 * j), top(lean(random), 0.9), side(width(random), 0);
                o.Opening({c - top, c - top + side, c + top + side, c + top});
            }
        all.push_back(o);
    }
    {
        // The left wall leans, so the bridge from (0, 0) runs up to a corner of the small opening
        // high on the left; the opening starting at (1, 3) meets that bridge first and is joined to
        // its end. The squares on the right only make the height bands thin.
        Outline o;
        o.name = "a later opening joined to a bridge's end";
        o.Outer({{-9, -10}, {10, -10}, {10, 10}, {-10, 10}});
        o.Opening({{-8, 6}, {-7, 6}, {-7.5, 6.3}});
        o.Opening({{-7, 2.5},
                   {-5, 3.2},
                   {-6, 3.5},
                   {-5, 3.9},
                   {-7, 4.5}}); // a fish tail: a reflex corner with a narrow wedge
        o.Opening({{0, 0}, {3, -1}, {3, -0.5}});
        o.Opening({{1, 3}, {2, 2.5}, {2, 3.5}});
        for (int k = 0; k < 60; k++)
            o.Box({6, -9.0 + 0.3 * k}, {6.1, -8.9 + 0.3 * k});
        all.push_back(o);
    }
    for (unsigned seed = 1; seed <= 12; seed++)
        all.push_back(Stars(seed));
    size_t n = all.size();
    for (size_t i = 0; i < n; i++)
        for (double degrees : {30.0, 45.0, 90.0, 187.0})
            all.push_back(all[i].Turned(degrees));
    return all;
}

TEST(HoleBridge, JoinsEachOpeningWhereAWalkRoundTheWholeLoopDid) {
    for (const Outline& o : Outlines()) {
        SCOPED_TRACE(o.name);
        PolygonRings before = Bridged(o, reference::BridgeOpenings), after = Bridged(o, BridgeOpenings);
        ASSERT_EQ(before.corners.size(), after.corners.size());
        for (size_t c = 0; c < before.corners.size(); c++) {
            ASSERT_EQ(before.corners[c].next, after.corners[c].next) << "corner " << c;
            ASSERT_EQ(before.corners[c].prev, after.corners[c].prev) << "corner " << c;
            ASSERT_EQ(before.corners[c].point, after.corners[c].point) << "corner " << c;
        }
        // Every opening was joined: one loop runs through every corner.
        size_t round = 1;
        for (uint32_t c = after.corners[0].next; c != 0 && round <= after.corners.size(); c = after.corners[c].next)
            round++;
        EXPECT_EQ(round, after.corners.size());
    }
}
} // namespace
