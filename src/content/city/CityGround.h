#pragma once

#include "engine/render/Mesh.h"

#include <memory>

// The City's ground as one flat mesh: grass, streets with lane marks and crossings, sidewalks, garden lawns
// and paved downtown blocks. Drawn with a material that leaves hole openings out.
std::shared_ptr<Mesh> BuildCityGround();
