#pragma once

#include "engine/render/Material.h"

#include <memory>

// Shared materials of the City. Props carry their colours in their vertices, so one lit white material
// draws them all and equal meshes batch together.
namespace CityMaterials {
std::shared_ptr<Material> Props();
std::shared_ptr<Material> Ground(); // leaves hole openings out
// What hides the player's hole turns into this: the prop's own colours, faded.
std::shared_ptr<Material> SeeThrough();
} // namespace CityMaterials
