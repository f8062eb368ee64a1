#pragma once

#include "engine/physics/PolygonRings.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The corners of one loop filed by place, about two to a cell, so that a question about a small box
// only looks at the corners near it. Corners unlinked later stay filed: callers skip them.
class CornerGrid {
public:
    CornerGrid(const PolygonRings& rings, uint32_t start, size_t count);

    // Whether `hit` holds for any corner filed in the cells that the box from lo to hi touches.
    template <class Hit> bool Any(const PlanarPoint& lo, const PlanarPoint& hi, Hit hit) const {
        int x0 = Column(lo.x - min.x, scale.x), x1 = Column(hi.x - min.x, scale.x);
        int y0 = Column(lo.y - min.y, scale.y), y1 = Column(hi.y - min.y, scale.y);
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) {
                size_t cell = static_cast<size_t>(y * side + x);
                for (uint32_t i = first[cell]; i < first[cell + 1]; i++)
                    if (hit(items[i]))
                        return true;
            }
        return false;
    }

private:
    PlanarPoint min, max, scale;
    int side;
    std::vector<uint32_t> first, items; // the corners of cell i are items[first[i]] to items[first[i + 1] - 1]

    int Column(double offset, double perUnit) const {
        return std::clamp(static_cast<int>(offset * perUnit), 0, side - 1);
    }
    size_t Cell(const PlanarPoint& p) const {
        return static_cast<size_t>(Column(p.y - min.y, scale.y) * side + Column(p.x - min.x, scale.x));
    }
};
