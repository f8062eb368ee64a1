#pragma once

class Transform;

// Moving water in the City's fountains: a rippled surface whose texture scrolls, one material
// shared by every basin.
namespace CityWater {
// Lays a water surface into every fountain among the children of `obstacles`.
void AddToFountains(Transform* obstacles);
} // namespace CityWater
