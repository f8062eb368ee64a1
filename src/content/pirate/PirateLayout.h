#pragma once

#include "content/worlds/WorldLevel.h"
#include "world/state/PlayArea.h"

// The harbour island: a round island of sand and jungle in a 180 x 180 square of sea. A village of huts
// rings the open square in the middle (the tavern on its north side), paths run out to the four shores,
// wooden docks with ships and rowboats stand on the south and east shores, a battery of cannons and the
// lighthouse guard the north-west point, and palms, barrels, crates, chests and pirates fill the rest.
namespace PirateLayout {
inline constexpr float HALF_SIZE = 90.0f;
inline constexpr float ISLAND_RADIUS = 66.0f;
// The beach ends here; the holes keep to the island and the planks of its three docks, never the sea.
inline constexpr float LAND_RADIUS = ISLAND_RADIUS + 3.0f;
inline constexpr Vector3 FORTRESS_POSITION{0.0f, 0.0f, 7.0f};
inline constexpr Vector3 FIGHT_POSITION{0.0f, 0.0f, -7.0f};
// The docks: planks over the water, from the shore outwards.
struct Dock {
    Vector3 from;
    Vector3 dir; // outwards
    float length, width;
};
inline constexpr Dock DOCKS[] = {
    {{-20.0f, 0.0f, -60.0f}, {0.0f, 0.0f, -1.0f}, 24.0f, 5.0f},
    {{22.0f, 0.0f, -58.0f}, {0.0f, 0.0f, -1.0f}, 26.0f, 5.0f},
    {{60.0f, 0.0f, 12.0f}, {1.0f, 0.0f, 0.0f}, 24.0f, 5.0f},
};
std::vector<WorldProp> Props();
std::vector<Vector3> SpawnPoints();
std::shared_ptr<Mesh> Ground();
std::vector<PlayArea::Land> Land();
WorldLevelDef Level();
} // namespace PirateLayout
