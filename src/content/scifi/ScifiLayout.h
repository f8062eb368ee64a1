#pragma once

#include "content/worlds/WorldLevel.h"

// The city of the future: a round city on a dark deck, glowing ring roads at 24 and 58 metres and
// eight avenues running out from the central plaza. Glass domes and neon signs stand between the
// rings, sky towers and antennas beyond the outer ring, the energy pyramid on the plaza's north side;
// hover cars and buses float along the rings, robots and drones fill the walkways.
namespace ScifiLayout {
inline constexpr float HALF_SIZE = 90.0f;
inline constexpr float INNER_RING = 24.0f;
inline constexpr float OUTER_RING = 58.0f;
inline constexpr float ROAD_HALF_WIDTH = 4.5f;
inline constexpr Vector3 FORTRESS_POSITION{0.0f, 0.0f, 6.0f};
inline constexpr Vector3 FIGHT_POSITION{0.0f, 0.0f, -8.0f};
std::vector<WorldProp> Props();
std::vector<Vector3> SpawnPoints();
std::shared_ptr<Mesh> Ground();
WorldLevelDef Level();
} // namespace ScifiLayout
