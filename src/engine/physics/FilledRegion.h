#pragma once

#include "engine/physics/PlanarGraph.h"

#include <cstdint>
#include <vector>

// The outlines of where a planar graph's winding number is positive, as loops of point indices with
// the filled side on their left: outer outlines run counter-clockwise and openings clockwise. Where
// the filled area pinches to a point (two openings touching, say), one loop passes that point twice;
// only an island touching the opening around it shares a point with another loop.
std::vector<std::vector<uint32_t>> PositiveWindingLoops(const PlanarGraph& graph);
