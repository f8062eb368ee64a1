#include "engine/physics/OutlineNesting.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
using Point = glm::dvec2;

enum class Side { Inside, On, Outside };

double TwiceArea(const Path2D& path) {
    double area = 0.0;
    for (size_t i = 0, n = path.size(); i < n; i++) {
        Point a = path[i], b = path[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

double Cross(const Point& u, const Point& v) {
    return u.x * v.y - u.y * v.x;
}

double DistanceToEdge(const Point& p, const Point& a, const Point& b) {
    Point d = b - a;
    double length2 = glm::dot(d, d);
    double t = length2 > 0.0 ? std::clamp(glm::dot(p - a, d) / length2, 0.0, 1.0) : 0.0;
    return glm::length(a + t * d - p);
}

// Where `p` lies against `path` (even-odd), with points within `tolerance` of an edge on it.
Side Locate(const Path2D& path, const Point& p, double tolerance) {
    bool inside = false;
    for (size_t i = 0, n = path.size(), j = n - 1; i < n; j = i++) {
        Point a = path[i], b = path[j];
        if (DistanceToEdge(p, a, b) <= tolerance)
            return Side::On;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? Side::Inside : Side::Outside;
}

// Whether edges ab and cd cross at a point inside both, each end clear of the other edge's line.
bool EdgesCross(const Point& a, const Point& b, const Point& c, const Point& d, double tolerance) {
    double ab = glm::length(b - a), cd = glm::length(d - c);
    if (ab == 0.0 || cd == 0.0)
        return false;
    auto apart = [tolerance](double s, double t, double length) {
        return (s > tolerance * length && t < -tolerance * length) ||
               (s < -tolerance * length && t > tolerance * length);
    };
    return apart(Cross(b - a, c - a), Cross(b - a, d - a), ab) && apart(Cross(d - c, a - c), Cross(d - c, b - c), cd);
}

struct Relation {
    bool holds = false;   // `outer` holds `inner` whole
    bool reaches = false; // or `inner` reaches into it
};

struct Box {
    Point lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
};

Box Bounds(const Path2D& path) {
    Box box;
    for (const Vector2& v : path) {
        box.lo = glm::min(box.lo, Point(v));
        box.hi = glm::max(box.hi, Point(v));
    }
    return box;
}

// Whether the boxes lie further apart than `gap` along x or y.
bool Apart(const Box& a, const Box& b, double gap) {
    return a.lo.x - b.hi.x > gap || b.lo.x - a.hi.x > gap || a.lo.y - b.hi.y > gap || b.lo.y - a.hi.y > gap;
}

Relation Relate(const Path2D& inner, const Path2D& outer, double tolerance) {
    bool outside = false, inside = false;
    auto look = [&](const Point& p) {
        Side side = Locate(outer, p, tolerance);
        outside |= side == Side::Outside;
        inside |= side == Side::Inside;
    };
    // The middles of the edges too: an edge between two points on the outline may still run outside it.
    for (size_t i = 0, n = inner.size(); i < n; i++) {
        look(inner[i]);
        look(0.5 * (Point(inner[i]) + Point(inner[(i + 1) % n])));
    }
    bool crossing = false;
    for (size_t i = 0, n = inner.size(); i < n && !crossing; i++)
        for (size_t k = 0, m = outer.size(); k < m && !crossing; k++)
            crossing = EdgesCross(inner[i], inner[(i + 1) % n], outer[k], outer[(k + 1) % m], tolerance);
    if (!outside && !crossing)
        return {true, true};
    bool reaches = inside || crossing;
    for (size_t k = 0; k < outer.size() && !reaches; k++)
        reaches = Locate(inner, outer[k], tolerance) == Side::Inside;
    return {false, reaches};
}
} // namespace

std::vector<int> NestingDepths(const std::vector<const Path2D*>& paths, double tolerance) {
    size_t count = paths.size();
    std::vector<double> areas(count);
    for (size_t i = 0; i < count; i++)
        areas[i] = std::abs(TwiceArea(*paths[i]));
    // Largest first; of equal ones, the earlier path first.
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&areas](size_t a, size_t b) { return areas[a] > areas[b]; });
    std::vector<Box> boxes(count);
    for (size_t i = 0; i < count; i++)
        boxes[i] = Bounds(*paths[i]);
    std::vector<int> depth(count, 0);
    for (size_t k = 0; k < count; k++) {
        size_t i = order[k];
        int held = 0;
        int copyOf = -1;
        std::vector<size_t> reached;
        for (size_t m = 0; m < k; m++) {
            size_t j = order[m];
            // Paths further apart than an edge's reach neither hold nor reach into each other (twice
            // the tolerance, so that rounding cannot tell a point beyond the gap that it is on an edge).
            if (Apart(boxes[i], boxes[j], 2.0 * tolerance))
                continue;
            Relation r = Relate(*paths[i], *paths[j], tolerance);
            bool sameArea = std::abs(areas[i] - areas[j]) <= 1e-9 * areas[j];
            if (r.holds && sameArea && Relate(*paths[j], *paths[i], tolerance).holds)
                copyOf = static_cast<int>(j);
            else if (r.holds)
                held++;
            else if (r.reaches)
                reached.push_back(j);
        }
        if (copyOf >= 0) {
            int original = depth[static_cast<size_t>(copyOf)];
            depth[i] = original % 2 == 1 ? original : original + 1;
            continue;
        }
        depth[i] = held;
        // Reaching into ground at its own depth without lying in it: an opening across that ground's edge.
        if (std::any_of(reached.begin(), reached.end(), [&](size_t j) { return depth[j] == held && held % 2 == 0; }))
            depth[i] = held + 1;
    }
    return depth;
}
