#pragma once

#include "engine/physics/PolygonRings.h"

#include <cstdint>
#include <vector>

// Joins each opening (a clockwise loop) into the counter-clockwise loop around it through a cut of
// no width, so that one loop bounds the whole polygon. Openings go from left to right, each joined
// from its leftmost corner to a corner of the loop it can see, which may be one of an opening
// joined before. `openings` holds one corner of each.
void BridgeOpenings(PolygonRings& rings, uint32_t outer, std::vector<uint32_t> openings);
