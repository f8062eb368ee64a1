#pragma once

#include "engine/render/Mesh.h"

#include <memory>

// The robot boss's parts, each built around the joint it turns on, in light greys that its skin
// texture tints. Sizes in world units: about 13 wide and 28 tall standing.
namespace RobotParts {
std::shared_ptr<Mesh> Body();  // pelvis to shoulders, from the hips (y = 0) up 11.5
std::shared_ptr<Mesh> Head();  // from the neck up 4.5, visor at the front (+Z)
std::shared_ptr<Mesh> Arm();   // from the shoulder down 10.6
std::shared_ptr<Mesh> Leg();   // from the hip down 12, foot forward
std::shared_ptr<Mesh> Sword(); // from the grip forward 13
} // namespace RobotParts
