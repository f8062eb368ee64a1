#pragma once

#include "content/worlds/WorldMovers.h"

#include <vector>

class Transform;

// The City's life: people walking round the downtown blocks on the sidewalks, and cars, buses and
// trucks driving the streets' middle lanes. Both are swallowable like every other prop.
namespace CityAmbience {
inline constexpr const char* ROOT = WorldMovers::ROOT;
inline constexpr float WALK_SPACING = 9.0f;
inline constexpr float WALK_SPEED = 1.3f;
inline constexpr float DRIVE_SPEED = 6.5f;
inline constexpr int MAX_VEHICLES = 40;
inline constexpr float VEHICLE_RATE = 1.5f;

using Loop = WorldMovers::Loop;
// One closed loop per street: out along one lane, a turn at the town's edge, back along the other.
std::vector<Loop> LaneLoops();
// One loop round each downtown block (the plaza too), on the street side of its sidewalk.
std::vector<Loop> SidewalkLoops();
void Build(Transform* parent = nullptr);
} // namespace CityAmbience
