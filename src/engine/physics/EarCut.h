#pragma once

#include "engine/physics/PlanarGraph.h"

#include <cstdint>
#include <vector>

// Triangulates the area bounded by loops of point indices that have the filled side on their left:
// counter-clockwise outer loops, and clockwise openings inside them. Loops must not cross, though
// one may pass a point twice. Returns three point indices per triangle, counter-clockwise.
std::vector<uint32_t> EarCut(const std::vector<PlanarPoint>& points, const std::vector<std::vector<uint32_t>>& loops);
