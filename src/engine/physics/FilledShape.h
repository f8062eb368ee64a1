#pragma once

#include "engine/core/Math.h"
#include "engine/physics/CollisionMesh.h"

#include <memory>
#include <vector>

using Path2D = std::vector<Vector2>;

// Triangulates the filled area of a set of closed 2D paths: inside the outer paths and outside the
// openings. A path counts as an opening when it reaches into an odd number of larger paths, so
// openings may touch, overlap each other or cross the outer edge.
// Vertices come out as (x, y, 0); triangles wind counter-clockwise seen from +Z.
std::shared_ptr<CollisionMesh> BuildFilledMesh(const std::vector<Path2D>& paths);

float SignedArea(const Path2D& path);
bool PointInPath(const Path2D& path, const Vector2& p);
