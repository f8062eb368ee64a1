#pragma once

#include "content/worlds/WorldMovers.h"

// The harbour island's life: the crew walking round the village, along the beach and out and back on
// the docks, and mule carts hauling cargo along the four paths between the village and the shores.
namespace PirateAmbience {
inline constexpr float WALK_SPACING = 8.0f;
inline constexpr float WALK_SPEED = 1.2f;
inline constexpr float CART_SPEED = 3.2f;
inline constexpr int MAX_CARTS = 16;
inline constexpr float CART_RATE = 2.5f;
// The ring round the village, between its stalls and its huts.
inline constexpr float VILLAGE_WALK = 24.0f;
// The beach walk, between the jungle's edge and the boats on the sand.
inline constexpr float BEACH_WALK = 64.8f;
// Where the carts turn: outside the village ring (on the north path past the tavern) and short of
// the beach walk.
inline constexpr float CART_FROM = 27.5f, CART_FROM_NORTH = 38.0f, CART_TO = 58.0f;
inline constexpr float CART_OFFSET = 1.3f;

std::vector<WorldMovers::Loop> Walks();
std::vector<WorldMovers::Loop> Lanes();
const std::vector<const Prefab*>& Crew();
const std::vector<const Prefab*>& Carts();
WorldMovers::Ambience Life();
} // namespace PirateAmbience
