#pragma once

// The City world, build index 2.
namespace CityScene {
inline constexpr int BUILD_INDEX = 2;
inline constexpr const char* NAME = "City";
void Register();
// Builds the City into the active scene (what loading scene 2 runs).
void Build();
// Names of the markers the match looks up.
inline constexpr const char* SPAWN_PARENT = "SpawnPos";
inline constexpr const char* FORTRESS_POSITION = "FortressPosition";
inline constexpr const char* FIGHT_POSITION = "FightPos";
inline constexpr const char* OBSTACLES = "Obstacles";
} // namespace CityScene
