#pragma once

#include "engine/core/Math.h"

#include <vector>

using Path2D = std::vector<Vector2>;

// How deep each closed path lies among the others: even depths are ground, odd depths openings.
// A path's depth is the number of larger paths that hold it whole (points on their edge count as
// held, so outlines that touch or share an edge nest the same at any rotation), plus one when it
// reaches into a piece of ground of its own depth without lying in it (an opening across the
// ground's edge). A path that repeats an earlier one of the same area is an opening: a second copy
// of an opening is the same opening, a copy of a piece of ground cuts it away. `tolerance` is how
// far from an edge a point still counts as on it.
std::vector<int> NestingDepths(const std::vector<const Path2D*>& paths, double tolerance);
