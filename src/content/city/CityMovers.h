#pragma once

#include <vector>

struct Prefab;

// Templates of the City's movers: walking people (in parts, animated) and vehicles that follow a
// path. Each is a swallowable prop of its kind with its points. Movers change their transform every
// frame: they are never baked into static batches.
namespace CityMovers {
const std::vector<const Prefab*>& Walkers();
const std::vector<const Prefab*>& Vehicles();
} // namespace CityMovers
