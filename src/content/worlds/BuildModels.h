#pragma once

#include "engine/render/Mesh.h"

#include <memory>

// The models that fly into a world's fortress as it is built, two of each size (0 small, 1 medium,
// 2 big), taken from the world's own props: bins, cars and houses in the City; barrels, chests and huts
// on the island; power cells, hover cars and domes in the city of the future.
namespace BuildModels {
std::shared_ptr<Mesh> Mesh(int world, int size, int index);
} // namespace BuildModels
