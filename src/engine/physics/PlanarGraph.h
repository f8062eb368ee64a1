#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

using PlanarPoint = glm::dvec2;

// Twice the signed area of the triangle o, a, b: positive when it turns counter-clockwise.
inline double PlanarCross(const PlanarPoint& o, const PlanarPoint& a, const PlanarPoint& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A straight piece of outline between two points of a PlanarGraph. Crossing it from its right side
// to its left side (seen from a to b) raises the winding number by `winding`.
struct PlanarSegment {
    uint32_t a, b;
    int winding;
};

// Closed outlines cut into segments that meet only at their ends: every crossing, touch and overlap
// becomes a shared point. Points closer than the tolerance are one point, and a point that close to
// a segment lies on it, so outlines that meet within float noise meet exactly here. Overlapping
// pieces are one segment carrying their summed winding, and pieces that cancel out are gone.
// Segments run from the lower point index to the higher one.
struct PlanarGraph {
    std::vector<PlanarPoint> points; // may hold points that no segment uses any more
    std::vector<PlanarSegment> segments;
};

// Each contour is a closed loop of points whose left side is inside (winding +1).
PlanarGraph BuildPlanarGraph(const std::vector<std::vector<PlanarPoint>>& contours, double tolerance);
