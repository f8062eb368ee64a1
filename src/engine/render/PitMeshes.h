#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawGroups.h"

#include <memory>
#include <vector>

class Mesh;

// What the scene draws at the holes' openings: the unit pit under each (an inward-facing wall from
// y = 0 down to y = -1 and a floor, lit under the rim and dark towards the bottom) and the unit disc that marks the
// opening in the stencil buffer so the ground drawn afterwards skips it.
std::shared_ptr<Mesh> BuildPitMesh();
std::shared_ptr<Mesh> BuildDiscMesh();
// This frame's openings as pit instances (scaled to each hole's radius and depth, tinted by its rim),
// at most HoleOpening::MAX_OPENINGS.
void GatherPits(std::vector<DrawInstance>& pits);
