#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>

// How a walking person moves, for an animator on the person's root with the children "LegL", "LegR",
// "ArmL", "ArmR" and "Body": "Walk" swings legs and arms in turn with a little bob; "Fall" flails,
// arms up. The float parameters "Walk" and "Fall" switch between them.
namespace PersonAnimation {
inline constexpr const char* WALK_STATE = "Walk";
inline constexpr const char* FALL_STATE = "Fall";
std::shared_ptr<const AnimatorController> Controller();
} // namespace PersonAnimation
