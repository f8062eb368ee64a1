#pragma once

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/CompoundCollider.h"

#include <memory>
#include <vector>

// Collision meshes the test level is built from (unit sizes; objects scale them).
namespace ShapeMeshes {
// A closed prism of `sides` around the Y axis: radius, from y0 up to y1.
std::shared_ptr<CollisionMesh> Prism(int sides, float radius, float y0, float y1);
// A thick tube wall around the Y axis between two radii, from y0 up to y1, open at both ends.
std::shared_ptr<CollisionMesh> Tube(int sides, float innerRadius, float outerRadius, float y0, float y1);
// The same wall as `sides` boxes, one per side: the inside is exactly the tube's, and each box
// reaches the outer radius at its middle, covering the gaps between neighbours on the outside.
std::vector<ColliderBox> TubeWall(int sides, float innerRadius, float outerRadius, float y0, float y1);
} // namespace ShapeMeshes
