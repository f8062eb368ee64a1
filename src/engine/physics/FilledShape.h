#pragma once

#include "engine/core/Math.h"
#include "engine/physics/CollisionMesh.h"

#include <memory>
#include <vector>

using Path2D = std::vector<Vector2>;

// Triangulates the filled area of a set of closed 2D paths: inside the outer paths and outside the
// openings. A path is an opening when it lies at an odd depth among the larger paths that hold it
// whole (NestingDepths), or reaches into ground of its own depth from outside it, so openings may
// touch, overlap each other or cross the outer edge; a copy of a path is an opening. Paths of fewer
// than three points, of no area or with a point that is not finite are left out.
// Vertices come out as (x, y, 0), and every point of the paths is among them, whether a triangle
// uses it or not (points that float noise kept from meeting are moved to meet); triangles wind
// counter-clockwise seen from +Z.
std::shared_ptr<CollisionMesh> BuildFilledMesh(const std::vector<Path2D>& paths);

float SignedArea(const Path2D& path);
bool PointInPath(const Path2D& path, const Vector2& p);
