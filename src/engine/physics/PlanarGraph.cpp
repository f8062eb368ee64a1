#include "engine/physics/PlanarGraph.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// Each round of merging and splitting can bring a point within the tolerance of something new; real
// outlines settle in one or two, and a pathological one stops here rather than going on.
constexpr int MAX_ROUNDS = 6;

// Points closer than the tolerance on both axes become the lowest index of their group, so that
// given points win over computed ones. Segments that shrink to a point go, and those whose ends
// change are fresh. Returns whether any segment changed.
bool MergeClosePoints(PlanarGraph& g, std::vector<char>& fresh, double tolerance) {
    size_t n = g.points.size();
    std::vector<char> used(n, 0);
    for (const PlanarSegment& s : g.segments)
        used[s.a] = used[s.b] = 1;
    std::vector<uint32_t> byX;
    for (uint32_t i = 0; i < n; i++)
        if (used[i])
            byX.push_back(i);
    std::sort(byX.begin(), byX.end(), [&](uint32_t i, uint32_t j) { return g.points[i].x < g.points[j].x; });
    std::vector<uint32_t> root(n);
    std::iota(root.begin(), root.end(), 0u);
    auto find = [&root](uint32_t i) {
        while (root[i] != i)
            i = root[i] = root[root[i]];
        return i;
    };
    bool merged = false;
    for (size_t i = 0; i < byX.size(); i++) {
        const PlanarPoint p = g.points[byX[i]];
        for (size_t j = i + 1; j < byX.size() && g.points[byX[j]].x - p.x <= tolerance; j++) {
            if (std::abs(g.points[byX[j]].y - p.y) > tolerance)
                continue;
            uint32_t a = find(byX[i]), b = find(byX[j]);
            if (a != b) {
                root[std::max(a, b)] = std::min(a, b);
                merged = true;
            }
        }
    }
    if (!merged)
        return false;
    std::vector<PlanarSegment> kept;
    std::vector<char> keptFresh;
    kept.reserve(g.segments.size());
    keptFresh.reserve(g.segments.size());
    for (size_t k = 0; k < g.segments.size(); k++) {
        PlanarSegment s = g.segments[k];
        s.a = find(s.a);
        s.b = find(s.b);
        if (s.a == s.b)
            continue;
        keptFresh.push_back(fresh[k] || s.a != g.segments[k].a || s.b != g.segments[k].b);
        kept.push_back(s);
    }
    g.segments = std::move(kept);
    fresh = std::move(keptFresh);
    return true;
}

// A point to insert into a segment, ordered by how far along it lies.
struct Split {
    uint32_t segment, point;
    double along;
};

// A point found that close to a segment moves onto it: bending the segment instead would shave a
// sliver off its whole length.
struct Move {
    uint32_t point;
    PlanarPoint to;
};

// Whether p lies within the tolerance of the segment from a to b, and not within it of either end
// (compared squared: this runs for most pairs of nearby segments).
bool OnInterior(const PlanarPoint& p, const PlanarPoint& a, const PlanarPoint& b, double tolerance) {
    PlanarPoint d = b - a;
    double length2 = glm::dot(d, d), cross = PlanarCross(a, b, p);
    double reach2 = tolerance * tolerance * length2;
    if (cross * cross > reach2)
        return false;
    double along = glm::dot(p - a, d), rest = length2 - along;
    return along > 0.0 && rest > 0.0 && along * along > reach2 && rest * rest > reach2;
}

// The splits where segments s and t meet: an end of one on the other, or a crossing (a new point).
// A crossing is only looked for when no end is that close: then the orientation signs are sure.
void FindContacts(PlanarGraph& g, uint32_t s, uint32_t t, double tolerance, std::vector<Split>& splits,
                  std::vector<Move>& moves) {
    const PlanarSegment S = g.segments[s], T = g.segments[t];
    const PlanarPoint a = g.points[S.a], b = g.points[S.b], c = g.points[T.a], d = g.points[T.b];
    bool touched = false;
    auto touch = [&](uint32_t onto, const PlanarSegment& seg, const PlanarPoint& from, const PlanarPoint& to,
                     uint32_t p) {
        if (p == seg.a || p == seg.b || !OnInterior(g.points[p], from, to, tolerance))
            return;
        PlanarPoint way = to - from;
        double along = glm::dot(g.points[p] - from, way);
        splits.push_back({onto, p, along});
        moves.push_back({p, from + way * (along / glm::dot(way, way))});
        touched = true;
    };
    touch(s, S, a, b, T.a);
    touch(s, S, a, b, T.b);
    touch(t, T, c, d, S.a);
    touch(t, T, c, d, S.b);
    if (touched || S.a == T.a || S.a == T.b || S.b == T.a || S.b == T.b)
        return;
    double ca = PlanarCross(c, d, a), cb = PlanarCross(c, d, b);
    if (!((ca > 0.0 && cb < 0.0) || (ca < 0.0 && cb > 0.0)))
        return;
    double cc = PlanarCross(a, b, c), cd = PlanarCross(a, b, d);
    if (!((cc > 0.0 && cd < 0.0) || (cc < 0.0 && cd > 0.0)))
        return;
    PlanarPoint x = a + (b - a) * (ca / (ca - cb));
    auto id = static_cast<uint32_t>(g.points.size());
    g.points.push_back(x);
    splits.push_back({s, id, glm::dot(x - a, b - a)});
    splits.push_back({t, id, glm::dot(x - c, d - c)});
}

// Cuts every segment where another touches or crosses it. Only pairs with a fresh segment can meet
// anew: the others were looked at in the round before. Afterwards the pieces of cut segments and
// the segments at moved points are fresh. Returns whether any was cut.
bool SplitAtContacts(PlanarGraph& g, std::vector<char>& fresh, double tolerance) {
    size_t count = g.segments.size();
    std::vector<double> minX(count), maxX(count), minY(count), maxY(count);
    for (size_t i = 0; i < count; i++) {
        const PlanarPoint &a = g.points[g.segments[i].a], &b = g.points[g.segments[i].b];
        minX[i] = std::min(a.x, b.x) - tolerance;
        maxX[i] = std::max(a.x, b.x) + tolerance;
        minY[i] = std::min(a.y, b.y) - tolerance;
        maxY[i] = std::max(a.y, b.y) + tolerance;
    }
    std::vector<uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t i, uint32_t j) { return minX[i] < minX[j]; });
    std::vector<Split> splits;
    std::vector<Move> moves;
    for (size_t i = 0; i < count; i++) {
        uint32_t s = order[i];
        for (size_t j = i + 1; j < count && minX[order[j]] <= maxX[s]; j++) {
            uint32_t t = order[j];
            if ((fresh[s] || fresh[t]) && minY[t] <= maxY[s] && minY[s] <= maxY[t])
                FindContacts(g, s, t, tolerance, splits, moves);
        }
    }
    if (splits.empty()) {
        fresh.assign(count, 0);
        return false;
    }
    // A point near two segments moves onto the first; the other bends by that little.
    std::vector<char> moved(g.points.size(), 0);
    for (const Move& m : moves)
        if (!moved[m.point]) {
            moved[m.point] = 1;
            g.points[m.point] = m.to;
        }
    std::sort(splits.begin(), splits.end(), [](const Split& x, const Split& y) {
        if (x.segment != y.segment)
            return x.segment < y.segment;
        return x.along != y.along ? x.along < y.along : x.point < y.point;
    });
    std::vector<PlanarSegment> cut;
    std::vector<char> cutFresh;
    cut.reserve(count + splits.size());
    cutFresh.reserve(count + splits.size());
    size_t k = 0;
    for (uint32_t s = 0; s < count; s++) {
        const PlanarSegment seg = g.segments[s];
        uint32_t from = seg.a;
        bool pieces = k < splits.size() && splits[k].segment == s;
        for (; k < splits.size() && splits[k].segment == s; k++)
            if (splits[k].point != from) {
                cut.push_back({from, splits[k].point, seg.winding});
                from = splits[k].point;
            }
        cut.push_back({from, seg.b, seg.winding});
        cutFresh.resize(cut.size(), pieces);
    }
    for (size_t i = 0; i < cut.size(); i++)
        cutFresh[i] = cutFresh[i] || moved[cut[i].a] || moved[cut[i].b];
    g.segments = std::move(cut);
    fresh = std::move(cutFresh);
    return true;
}

// One segment per pair of points, running from the lower index, with the windings of all pieces
// between them summed; those that sum to nothing separate nothing and go.
void CombineOverlaps(PlanarGraph& g) {
    for (PlanarSegment& s : g.segments)
        if (s.a > s.b) {
            std::swap(s.a, s.b);
            s.winding = -s.winding;
        }
    std::sort(g.segments.begin(), g.segments.end(),
              [](const PlanarSegment& x, const PlanarSegment& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
    std::vector<PlanarSegment> combined;
    combined.reserve(g.segments.size());
    for (const PlanarSegment& s : g.segments) {
        if (!combined.empty() && combined.back().a == s.a && combined.back().b == s.b)
            combined.back().winding += s.winding;
        else
            combined.push_back(s);
    }
    std::erase_if(combined, [](const PlanarSegment& s) { return s.winding == 0; });
    g.segments = std::move(combined);
}
} // namespace

PlanarGraph BuildPlanarGraph(const std::vector<std::vector<PlanarPoint>>& contours, double tolerance) {
    PlanarGraph g;
    for (const auto& contour : contours) {
        auto base = static_cast<uint32_t>(g.points.size());
        auto n = static_cast<uint32_t>(contour.size());
        if (n < 2)
            continue;
        g.points.insert(g.points.end(), contour.begin(), contour.end());
        for (uint32_t k = 0; k < n; k++)
            g.segments.push_back({base + k, base + (k + 1) % n, 1});
    }
    std::vector<char> fresh(g.segments.size(), 1);
    for (int round = 0; round < MAX_ROUNDS; round++) {
        bool merged = MergeClosePoints(g, fresh, tolerance);
        bool split = SplitAtContacts(g, fresh, tolerance);
        if (!merged && !split)
            break;
    }
    CombineOverlaps(g);
    return g;
}
