#pragma once

class GameObject;

// The edge of the town. A stone quay runs all round it with a parapet that keeps loose objects in
// town; beyond it lies the sea, and across the water a far shore of green hills. The play area that
// the holes keep to is the town's ground, `ground`.
namespace CityBorder {
inline constexpr float QUAY_DROP = 1.6f;      // from the street down to the water
inline constexpr float PARAPET_HEIGHT = 0.9f; // the low wall drawn along the edge
inline constexpr float SEA_REACH = 160.0f;    // water between the quay and the far shore
void Build(GameObject* ground);
// Unseen walls just outside a square level of `halfSize`, on `border`.
void AddWalls(GameObject* border, float halfSize);
} // namespace CityBorder
