#pragma once

#include "content/worlds/WorldMovers.h"

// The city of the future's life: robots walking the walkways beside the ring roads, and hover cars and
// buses gliding round both rings and out and back along the avenues.
namespace ScifiAmbience {
inline constexpr float WALK_SPACING = 8.0f;
inline constexpr float WALK_SPEED = 1.1f;
inline constexpr float DRIVE_SPEED = 7.5f;
inline constexpr int MAX_VEHICLES = 40;
inline constexpr float VEHICLE_RATE = 1.5f;
// The walkways: inside the inner ring's signs, either side of the outer ring.
inline constexpr float WALKWAYS[] = {29.0f, 52.0f, 63.6f};
// The two lanes of each ring, this far either side of its middle line.
inline constexpr float LANE_OFFSET = 2.2f;

std::vector<WorldMovers::Loop> Walks();
std::vector<WorldMovers::Loop> Lanes();
const std::vector<const Prefab*>& Robots();
const std::vector<const Prefab*>& Vehicles();
WorldMovers::Ambience Life();
} // namespace ScifiAmbience
