#pragma once

#include <vector>

struct Prefab;

// The home screen's model of each world: a round plaza of that world's town around the spot where
// the hole stands, at "WorldMainHome/World{world}". Until the other worlds arrive they share the City's
// buildings, dressed in their own ground colours.
namespace HomeWorlds {
inline constexpr int COUNT = 3;
inline constexpr float RADIUS = 16.0f;
void RegisterTemplates();
std::vector<const Prefab*> Templates();
} // namespace HomeWorlds
