#pragma once

#include "engine/physics/CollisionMesh.h"

#include <memory>

// Collision meshes the test level is built from (unit sizes; objects scale them).
namespace ShapeMeshes {
// A closed prism of `sides` around the Y axis: radius, from y0 up to y1.
std::shared_ptr<CollisionMesh> Prism(int sides, float radius, float y0, float y1);
// A thick tube wall around the Y axis between two radii, from y0 up to y1, open at both ends.
std::shared_ptr<CollisionMesh> Tube(int sides, float innerRadius, float outerRadius, float y0, float y1);
} // namespace ShapeMeshes
