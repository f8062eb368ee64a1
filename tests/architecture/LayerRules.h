#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The game's layers, lowest first, and a reader of the source tree that lists every include or
// link that goes up the order. A layer may use itself and those before it, never those after.
namespace LayerRules {

const std::vector<std::string>& Order();
// The layer a CMake target belongs to, or "" when the target is not one of ours.
std::string LayerOfTarget(const std::string& target);
// Where the layer stands in the order, or -1 for a name that is not a layer.
int Rank(const std::string& layer);

// One line that breaks the order: "src/world/hole/X.cpp:3 includes match/flow/GameManager.h".
std::vector<std::string> UpwardIncludes(const std::filesystem::path& srcRoot);
std::vector<std::string> UpwardLinks(const std::filesystem::path& srcRoot);
// Folders under src/ that are not in the order, so their place is undecided.
std::vector<std::string> UnplacedFolders(const std::filesystem::path& srcRoot);

} // namespace LayerRules
