#pragma once

#include "content/city/CityLayers.h"

// "HolePrefabs/Player/Player" and "HolePrefabs/Holes" (the player's hole and eight rivals).
void RegisterHoleTemplates();

inline constexpr int BATTLE_HOLE_COUNT = 9;
inline constexpr float HOLE_START_SCALE = 3.0f;
inline constexpr float HOLE_RING_RADIUS = 24.0f;
// The layers the holes' parts and their ground copies live on (the levels define them).
inline constexpr const char* HOLE_PARTS_LAYER = CityLayers::HOLE;
inline constexpr const char* GROUND_LAYER = CityLayers::GROUND;
// The rim and the bottom sensor only ever meet objects that a hole has claimed.
inline constexpr const char* HOLE_RIM_LAYER = "HoleRim";
inline constexpr int HOLE_RIM_LAYER_INDEX = 12;
