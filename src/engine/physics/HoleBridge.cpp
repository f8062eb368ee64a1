#include "engine/physics/HoleBridge.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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

// Where a ray from h towards -x meets the edge from c to the next corner, if the edge's filled side
// faces h: `x` the meeting, `hit` the corner it leads to, `exact` whether that corner is the meeting.
struct EdgeHit {
    double x;
    uint32_t hit;
    bool exact;
};

bool HitEdge(const PolygonRings& rings, uint32_t c, const PlanarPoint& h, EdgeHit& out) {
    uint32_t n = rings[c].next;
    const PlanarPoint &u = rings[c].at, &v = rings[n].at;
    if (u.y == h.y && v.y == h.y) {
        uint32_t nearer = u.x > v.x ? c : n;
        out = {rings[nearer].at.x, nearer, true};
        return out.x <= h.x;
    }
    if (u.y >= h.y && v.y <= h.y) {
        double x = u.x + (h.y - u.y) * (v.x - u.x) / (v.y - u.y);
        bool exact = (u.y == h.y) || (v.y == h.y);
        out = {x, exact ? (u.y == h.y ? c : n) : (u.x < v.x ? c : n), exact};
        return x <= h.x;
    }
    return false;
}

// The corners of the loop being built up, and their edges, filed in bands of height, so that the
// ray and the triangle of each opening look only at what lies at their heights instead of round the
// whole loop, which grows with every opening joined. Corners of openings not yet joined are filed
// too and skipped until they are. An edge is filed again when it changes; its old filing stays and
// is skipped by the question itself (the edge as it is now no longer reaches that band). For a lone
// opening nothing is filed: its one look goes round the loop.
class HeightBands {
public:
    HeightBands(const PolygonRings& rings, uint32_t outer, size_t openings)
        : rings(rings), outer(outer), filed(openings > 1) {
        if (!filed)
            return;
        joined.assign(rings.corners.size(), 0);
        double bottom = std::numeric_limits<double>::infinity(), top = -bottom, climb = 0.0;
        for (const RingCorner& c : rings.corners) {
            bottom = std::min(bottom, c.at.y);
            top = std::max(top, c.at.y);
            climb += std::abs(rings[c.next].at.y - c.at.y);
        }
        // About four corners to a band, but few enough that edges filed in every band they cross
        // add up to no more than about eight entries a corner.
        double corners = static_cast<double>(rings.corners.size());
        double count = std::clamp(std::min(corners / 4.0, climb > 0.0 ? 8.0 * corners * (top - bottom) / climb : 1.0),
                                  1.0, 65536.0);
        this->bottom = bottom;
        perUnit = top > bottom ? count / (top - bottom) : 0.0;
        edges.resize(static_cast<size_t>(count));
        cornersAt.resize(edges.size());
        for (uint32_t c = 0; c < rings.corners.size(); c++) {
            FileEdge(c);
            cornersAt[Band(rings[c].at.y)].push_back({rings[c].at.x, c});
        }
        for (auto& band : cornersAt)
            std::sort(band.begin(), band.end());
        JoinLoop(outer);
    }

    // The loop through c is now part of the outline.
    void JoinLoop(uint32_t c) {
        if (!filed)
            return;
        uint32_t k = c;
        do {
            joined[k] = 1;
            k = rings[k].next;
        } while (k != c);
    }

    // A new corner of the outline, at the place of one already filed.
    void FileCopy(uint32_t c) {
        if (!filed)
            return;
        joined.resize(rings.corners.size(), 0);
        joined[c] = 1;
        auto& band = cornersAt[Band(rings[c].at.y)];
        std::pair<double, uint32_t> entry{rings[c].at.x, c};
        band.insert(std::upper_bound(band.begin(), band.end(), entry), entry);
        FileEdge(c);
    }

    // The edge from c to its next corner, as it is now.
    void FileEdge(uint32_t c) {
        if (!filed)
            return;
        double a = rings[c].at.y, b = rings[rings[c].next].at.y;
        for (size_t k = Band(std::min(a, b)), last = Band(std::max(a, b)); k <= last; k++)
            edges[k].push_back(c);
    }

    // Calls f on the start of every edge of the outline that may reach height y (some more than once).
    template <class F> void ForEdgesAt(double y, F f) const {
        if (!filed)
            return ForLoop(f);
        for (uint32_t c : edges[Band(y)])
            if (joined[c])
                f(c);
    }

    // Calls f on every corner of the outline within the box, and on some beyond it.
    template <class F> void ForCornersIn(const PlanarPoint& lo, const PlanarPoint& hi, F f) const {
        if (!filed)
            return ForLoop(f);
        for (size_t k = Band(lo.y), last = Band(hi.y); k <= last; k++) {
            const auto& band = cornersAt[k];
            auto from = std::lower_bound(band.begin(), band.end(), std::pair<double, uint32_t>{lo.x, 0});
            for (auto it = from; it != band.end() && it->first <= hi.x; ++it)
                if (joined[it->second])
                    f(it->second);
        }
    }

private:
    const PolygonRings& rings;
    uint32_t outer;
    bool filed;
    std::vector<char> joined;
    double bottom = 0.0, perUnit = 0.0;
    std::vector<std::vector<uint32_t>> edges;
    std::vector<std::vector<std::pair<double, uint32_t>>> cornersAt; // (x, corner), by x

    template <class F> void ForLoop(F f) const {
        uint32_t c = outer;
        do {
            f(c);
            c = rings[c].next;
        } while (c != outer);
    }

    // Rises with y, so everything between two heights is filed between their bands.
    size_t Band(double y) const {
        double t = (y - bottom) * perUnit;
        return t > 0.0 ? std::min(static_cast<size_t>(t), edges.size() - 1) : 0;
    }
};

// Of candidates that tie, the one first round the loop from `outer`: the order a walk round the
// loop would have met them in, which decides between corners at the same point.
template <class Candidates> uint32_t FirstRound(const PolygonRings& rings, uint32_t outer, const Candidates& ties) {
    uint32_t c = outer;
    do {
        if (std::find(ties.begin(), ties.end(), c) != ties.end())
            return c;
        c = rings[c].next;
    } while (c != outer);
    return ties.front();
}

// A corner of the loop at `outer` that h, the leftmost point of an opening inside it, can see.
// A ray from h towards -x meets the loop first on an edge that runs downwards (its filled side
// faces h); that edge's left end is seen from h unless other corners stand in the triangle between
// h, the hit and that end, and then the one seen at the smallest angle from the ray is. Ties go to
// the edge or corner first round the loop.
uint32_t VisibleCorner(const PolygonRings& rings, const HeightBands& bands, uint32_t outer, const PlanarPoint& h) {
    double hitX = -std::numeric_limits<double>::infinity();
    std::vector<uint32_t> tied; // edges meeting the ray at hitX
    bands.ForEdgesAt(h.y, [&](uint32_t c) {
        EdgeHit e;
        if (!HitEdge(rings, c, h, e) || e.x < hitX)
            return;
        if (e.x > hitX)
            tied.clear();
        hitX = e.x;
        tied.push_back(c);
    });
    if (tied.empty())
        return NONE;
    EdgeHit first;
    HitEdge(rings, tied.front(), h, first);
    for (uint32_t c : tied) {
        EdgeHit e;
        HitEdge(rings, c, h, e);
        if (e.hit != first.hit || e.exact != first.exact) {
            HitEdge(rings, FirstRound(rings, outer, tied), h, first);
            break;
        }
    }
    uint32_t hit = first.hit;
    if (first.exact)
        return hit;

    PlanarPoint m = rings[hit].at, at(hitX, h.y);
    bool up = m.y > h.y;
    auto inTriangle = [&](const PlanarPoint& p) {
        // h, the hit and m, in counter-clockwise order whichever side of the ray m lies
        return up ? PlanarCross(h, at, p) <= 0.0 && PlanarCross(at, m, p) <= 0.0 && PlanarCross(m, h, p) <= 0.0
                  : PlanarCross(h, at, p) >= 0.0 && PlanarCross(at, m, p) >= 0.0 && PlanarCross(m, h, p) >= 0.0;
    };
    // The triangle's box, grown by its own size so that no rounding in the test above reaches past it.
    PlanarPoint lo = glm::min(h, glm::min(at, m)), hi = glm::max(h, glm::max(at, m)), reach = hi - lo;
    std::vector<uint32_t> best{hit};
    double bestSlope = std::abs(m.y - h.y) / (h.x - m.x), bestX = m.x;
    bands.ForCornersIn(lo - reach, hi + reach, [&](uint32_t c) {
        const PlanarPoint& p = rings[c].at;
        if (p == m || !(p.x < h.x) || !inTriangle(p) || !rings.Inward(c, h - p))
            return;
        double slope = std::abs(p.y - h.y) / (h.x - p.x);
        if (slope < bestSlope || (slope == bestSlope && p.x > bestX)) {
            best.assign(1, c);
            bestSlope = slope;
            bestX = p.x;
        } else if (slope == bestSlope && p.x == bestX && best.front() != hit) {
            best.push_back(c); // the hit itself, met first, would win the tie
        }
    });
    return best.size() == 1 ? best.front() : FirstRound(rings, outer, best);
}
} // namespace

void BridgeOpenings(PolygonRings& rings, uint32_t outer, std::vector<uint32_t> openings) {
    for (uint32_t& o : openings)
        o = Leftmost(rings, o);
    std::sort(openings.begin(), openings.end(), [&rings](uint32_t a, uint32_t b) {
        const PlanarPoint &p = rings[a].at, &q = rings[b].at;
        return p.x != q.x ? p.x < q.x : p.y < q.y;
    });
    HeightBands bands(rings, outer, openings.size());
    for (uint32_t h : openings) {
        uint32_t m = VisibleCorner(rings, bands, outer, rings[h].at);
        if (m == NONE)
            continue; // not inside after all: left out rather than joined across something
        m = CornerFacing(rings, m, rings[h].at - rings[m].at);
        h = CornerFacing(rings, h, rings[m].at - rings[h].at);
        bands.JoinLoop(h);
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
        bands.FileEdge(m); // hPrev's edge now ends at h's copy, in the same place: its filing holds
        bands.FileCopy(h2);
        bands.FileCopy(m2);
    }
}
