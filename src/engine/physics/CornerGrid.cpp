/*
 * Files one loop's corners into a square grid by counting sort: bounds, counts per cell, running
 * sums, then placement.
 */
#include "engine/physics/CornerGrid.h"

#include <glm/common.hpp>

#include <cmath>

CornerGrid::CornerGrid(const PolygonRings& rings, uint32_t start, size_t count) {
    min = max = rings[start].at;
    for (uint32_t c = rings[start].next; c != start; c = rings[c].next) {
        min = glm::min(min, rings[c].at);
        max = glm::max(max, rings[c].at);
    }
    // 200 corners give sqrt(100) = 10, so 10 by 10 cells.
    side = std::max(1, static_cast<int>(std::sqrt(0.5 * static_cast<double>(count))));
    PlanarPoint size = max - min;
    scale = PlanarPoint(size.x > 0.0 ? side / size.x : 0.0, size.y > 0.0 ? side / size.y : 0.0);
    first.assign(static_cast<size_t>(side * side) + 1, 0);
    uint32_t c = start;
    do {
        // Counted one slot late, so that the sums below leave first[i] at cell i's start.
        first[Cell(rings[c].at) + 1]++;
        c = rings[c].next;
    } while (c != start);
    for (size_t i = 1; i < first.size(); i++)
        first[i] += first[i - 1];
    items.resize(first.back());
    // Placement advances this copy, because lookups still need the starts in first.
    std::vector<uint32_t> fill(first.begin(), first.end() - 1);
    do {
        items[fill[Cell(rings[c].at)]++] = c;
        c = rings[c].next;
    } while (c != start);
}
