#pragma once

#include <filesystem>
#include <map>
#include <set>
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

// The engine's modules (the folders of src/engine), each with the engine modules it links, directly
// or through another; read from their CMake files.
std::map<std::string, std::set<std::string>> EngineModuleLinks(const std::filesystem::path& srcRoot);
// One include of an engine module that its module does not link:
// "src/engine/ui/Sprite.h:4 includes engine/render/Mesh.h".
std::vector<std::string> UnlinkedEngineIncludes(const std::filesystem::path& srcRoot);

// Every static that can change: class statics, function statics and file-scope variables that are
// neither const nor constexpr, as "src/engine/core/Time.h deltaTime". The `instance` handles are
// left out: they name the one live component of a kind and go with it.
std::vector<std::string> MutableStatics(const std::filesystem::path& srcRoot);
// The "file name" keys of an allow-list: one a line, "file name: reason", # comments; a line
// without a reason is returned as "!" + the line.
std::vector<std::string> ListedStatics(const std::filesystem::path& allowList);

// Where libcurl is used outside engine/platform: an include of <curl/...> or a link of CURL::libcurl.
std::vector<std::string> CurlOutsidePlatform(const std::filesystem::path& srcRoot);

} // namespace LayerRules
