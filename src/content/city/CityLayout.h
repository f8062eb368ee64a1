#pragma once

#include "content/city/CityProp.h"

#include <vector>

// The City's street plan: a 200 x 200 ground centred on the origin, crossed by four streets along X and
// four along Z, leaving a five by five grid of blocks. The middle block is a plaza; the ring around it
// is downtown (towers and shops) and the outer ring is houses with gardens.
namespace CityLayout {
inline constexpr float HALF_SIZE = 100.0f;
inline constexpr float STREETS[] = {-60.0f, -20.0f, 20.0f, 60.0f}; // street centre lines, on both axes
inline constexpr float STREET_HALF_WIDTH = 5.0f;
inline constexpr float SIDEWALK_WIDTH = 3.0f;
// Across a street, from its centre line: the parked vehicles, and the two driving lanes.
inline constexpr float PARKING_OFFSET = 3.75f;
inline constexpr float LANE_OFFSET = 1.2f;

struct Block {
    float minX, maxX, minZ, maxZ;
    int column, row; // 0..4
};
std::vector<Block> Blocks();
// Every prop of the town, always the same for the same build.
std::vector<CityProp> Props();
// Places where a hole can start: open plaza and street crossings.
std::vector<Vector3> SpawnPoints();
inline constexpr Vector3 FORTRESS_POSITION{0.0f, 0.0f, 8.0f};
inline constexpr Vector3 FIGHT_POSITION{0.0f, 0.0f, -6.0f};
} // namespace CityLayout
