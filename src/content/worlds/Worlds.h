#pragma once

#include <string>
#include <string_view>

// The three worlds of the shop's worlds tab: 0 City, 1 Pirate, 2 ScifiCity, played in the level
// scenes of build index world + 2.
namespace Worlds {
inline constexpr int COUNT = 3;
inline constexpr int FIRST_SCENE = 2;
// "city", "pirate", "scifi": the names the command line takes.
std::string_view Key(int world);
// The world of a key, or -1.
int FromKey(std::string_view key);
// Registers the level scenes, the home-screen models ("HomeWorlds/{n}") and nothing else.
void Register();
// Builds world `world`'s level into the active scene (the City for an unknown number, with an error).
void BuildLevel(int world);
} // namespace Worlds
