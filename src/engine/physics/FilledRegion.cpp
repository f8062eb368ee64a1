#include "engine/physics/FilledRegion.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {
// For each point, the items (segment or edge indices) that start or end there, packed in one array.
struct Incidence {
    std::vector<uint32_t> first; // items of point i are items[first[i]] to items[first[i + 1] - 1]
    std::vector<uint32_t> items;

    template <class PointsOf> Incidence(size_t points, size_t count, PointsOf pointsOf) : first(points + 1, 0) {
        for (uint32_t k = 0; k < count; k++)
            for (uint32_t p : pointsOf(k))
                if (p != UINT32_MAX)
                    first[p + 1]++;
        for (size_t i = 0; i < points; i++)
            first[i + 1] += first[i];
        items.resize(first[points]);
        std::vector<uint32_t> fill(first.begin(), first.end() - 1);
        for (uint32_t k = 0; k < count; k++)
            for (uint32_t p : pointsOf(k))
                if (p != UINT32_MAX)
                    items[fill[p]++] = k;
    }
    uint32_t Count(uint32_t p) const { return first[p + 1] - first[p]; }
};

// The winding number just to the +x side of the middle of segment r, by the segments crossing the
// ray from there; `turned` looks along +y instead, for a segment closer to horizontal.
int WindingBeside(const PlanarGraph& g, uint32_t r, bool turned) {
    auto at = [&](uint32_t i) {
        const PlanarPoint& p = g.points[i];
        return turned ? PlanarPoint(p.y, -p.x) : p; // a quarter turn keeps left and right
    };
    PlanarPoint m = 0.5 * (at(g.segments[r].a) + at(g.segments[r].b));
    int winding = 0;
    for (uint32_t k = 0; k < g.segments.size(); k++) {
        if (k == r)
            continue;
        const PlanarSegment& s = g.segments[k];
        PlanarPoint u = at(s.a), v = at(s.b);
        if ((u.y > m.y) == (v.y > m.y))
            continue;
        // It crosses the ray when m lies on its left and it runs up, or on its right running down.
        // The ray passes one running up from its left to its right, where the winding is lower by the
        // segment's own: m's side has that much more (and that much less for one running down).
        bool up = v.y > u.y;
        double side = PlanarCross(u, v, m);
        if (up ? side > 0.0 : side < 0.0)
            winding += up ? s.winding : -s.winding;
    }
    return winding;
}

// The winding number on the left of every segment. Through a point where only two segments meet
// it carries on unchanged, so each such chain costs one ray, from its longest segment.
std::vector<int> LeftWindings(const PlanarGraph& g, const Incidence& bySegment) {
    size_t count = g.segments.size();
    std::vector<int> left(count, 0);
    std::vector<char> done(count, 0);
    std::vector<std::pair<uint32_t, bool>> chain; // segment, and whether it runs the chain's way
    for (uint32_t start = 0; start < count; start++) {
        if (done[start])
            continue;
        chain.assign(1, {start, true});
        done[start] = 1;
        // Onwards from b, then back from a (unless the chain closed on itself).
        for (bool onwards : {true, false}) {
            uint32_t at = start;
            uint32_t point = onwards ? g.segments[start].b : g.segments[start].a;
            while (bySegment.Count(point) == 2) {
                const uint32_t* pair = &bySegment.items[bySegment.first[point]];
                uint32_t next = pair[0] == at ? pair[1] : pair[0];
                if (done[next])
                    break;
                done[next] = 1;
                bool forward = (g.segments[next].a == point) == onwards;
                chain.emplace_back(next, forward);
                point = g.segments[next].a == point ? g.segments[next].b : g.segments[next].a;
                at = next;
            }
        }
        auto [ref, refForward] = chain[0];
        double longest = -1.0;
        for (auto [k, forward] : chain) {
            PlanarPoint d = g.points[g.segments[k].b] - g.points[g.segments[k].a];
            if (glm::dot(d, d) > longest) {
                longest = glm::dot(d, d);
                ref = k;
                refForward = forward;
            }
        }
        const PlanarSegment& r = g.segments[ref];
        PlanarPoint d = g.points[r.b] - g.points[r.a];
        bool turned = std::abs(d.x) > std::abs(d.y);
        bool rayOnRight = turned ? d.x < 0.0 : d.y > 0.0; // whether the ray leaves from its right side
        int beside = WindingBeside(g, ref, turned);
        int refLeft = rayOnRight ? beside + r.winding : beside;
        int chainWinding = g.segments[start].winding; // the first segment runs the chain's way
        int chainLeft = refForward ? refLeft : refLeft - r.winding;
        for (auto [k, forward] : chain)
            left[k] = forward ? chainLeft : chainLeft - chainWinding;
    }
    return left;
}

struct Edge {
    uint32_t from, to;
};

constexpr uint32_t NO_EDGE = UINT32_MAX;

// Where several boundary edges leave one point, the one that follows `in` is the first met turning
// clockwise from the way back: it bounds the same filled wedge. NO_EDGE where none leaves, which only
// a graph left with crossings can have.
uint32_t NextEdge(const PlanarGraph& g, const std::vector<Edge>& edges, const Incidence& out, uint32_t in) {
    uint32_t point = edges[in].to;
    const uint32_t* candidates = &out.items[out.first[point]];
    uint32_t count = out.Count(point);
    if (count <= 1)
        return count == 1 ? candidates[0] : NO_EDGE;
    PlanarPoint back = g.points[edges[in].from] - g.points[point];
    uint32_t best = candidates[0];
    double bestTurn = INFINITY;
    for (uint32_t i = 0; i < count; i++) {
        PlanarPoint d = g.points[edges[candidates[i]].to] - g.points[point];
        double turn = std::atan2(d.x * back.y - d.y * back.x, glm::dot(d, back));
        if (turn <= 0.0)
            turn += 2.0 * std::numbers::pi;
        if (turn < bestTurn) {
            bestTurn = turn;
            best = candidates[i];
        }
    }
    return best;
}
} // namespace

std::vector<std::vector<uint32_t>> PositiveWindingLoops(const PlanarGraph& g) {
    size_t points = g.points.size();
    Incidence bySegment(points, g.segments.size(), [&g](uint32_t k) {
        return std::array<uint32_t, 2>{g.segments[k].a, g.segments[k].b};
    });
    std::vector<int> left = LeftWindings(g, bySegment);
    std::vector<Edge> edges;
    for (size_t k = 0; k < g.segments.size(); k++) {
        const PlanarSegment& s = g.segments[k];
        bool filledLeft = left[k] > 0, filledRight = left[k] - s.winding > 0;
        if (filledLeft && !filledRight)
            edges.push_back({s.a, s.b});
        else if (filledRight && !filledLeft)
            edges.push_back({s.b, s.a});
    }
    Incidence out(points, edges.size(), [&edges](uint32_t k) {
        return std::array<uint32_t, 2>{edges[k].from, UINT32_MAX};
    });
    std::vector<std::vector<uint32_t>> loops;
    std::vector<char> used(edges.size(), 0);
    for (uint32_t start = 0; start < edges.size(); start++) {
        if (used[start])
            continue;
        std::vector<uint32_t> loop;
        uint32_t e = start;
        while (e != NO_EDGE && !used[e]) {
            used[e] = 1;
            loop.push_back(edges[e].from);
            e = NextEdge(g, edges, out, e);
        }
        if (e == start && loop.size() >= 3)
            loops.push_back(std::move(loop));
    }
    return loops;
}
