#pragma once

// The physics layers and tags of the levels, and which layers collide.
namespace CityLayers {
inline constexpr int OBSTACLE_LAYER = 8;
inline constexpr int OBSTACLE_IN_HOLE_LAYER = 9;
inline constexpr int GROUND_LAYER = 10;
inline constexpr int HOLE_LAYER = 11;
inline constexpr int HOLE_BODY_LAYER = 12;
inline constexpr const char* OBSTACLE = "Obstacle";
inline constexpr const char* OBSTACLE_IN_HOLE = "ObstacleInHole";
inline constexpr const char* GROUND = "Ground";
inline constexpr const char* HOLE = "HoleParts";     // the opening's trigger
inline constexpr const char* HOLE_BODY = "HoleBody"; // rim and bottom sensor
// Names every layer and sets which of them meet; needs the physics world installed.
void ConfigurePhysics();
// Names the layers and, when the engine has a physics world, sets which layers collide. Harmless to repeat.
void Define();
} // namespace CityLayers
