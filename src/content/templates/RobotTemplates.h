#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>

inline constexpr const char* ROBOT_PATH = "RobotPrefabs/Robot";
// The robot stands this far above its feet: its landing stops 5 above the ground.
inline constexpr float ROBOT_STAND_HEIGHT = 5.0f;

// The robot boss: its parts, its animator's clips and their events, its collider and light ball.
void RegisterRobotTemplates();
// The robot's state machine: flying, falling, landing, walking, attacking, casting, kicking, the
// final attack and dying, with the events its controller hears.
std::shared_ptr<const AnimatorController> RobotAnimatorController();
