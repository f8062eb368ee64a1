/*
 * Checks the layer order by reading the source tree as text: includes from the C++ files, link
 * commands from the CMake files. Both scans turn a name into a layer and the layer into a rank,
 * and report a target that ranks above its user. Unknown names rank -1, which an include is
 * reported for but a link is not. Folders without a rank are left out of the include scan and
 * listed by UnplacedFolders. The results are sorted because directory iteration has no fixed
 * order.
 */
#include "LayerRules.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace LayerRules {

// The position in this list is the rank that the scans compare, so moving or inserting a name
// changes what its neighbours may use.
const std::vector<std::string>& Order() {
    static const std::vector<std::string> order{"engine",  "services", "world", "bossfight", "match",
                                                "screens", "content",  "play",  "app"};
    return order;
}

// "engine" gives 0, "world" 2 and "app" 8.
int Rank(const std::string& layer) {
    const auto& order = Order();
    auto it = std::find(order.begin(), order.end(), layer);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

std::string LayerOfTarget(const std::string& target) {
    static const std::map<std::string, std::string> named{
        {"engine", "engine"},    {"game_services", "services"},
        {"game_world", "world"}, {"game_bossfight", "bossfight"},
        {"game_match", "match"}, {"game_screens", "screens"},
        {"content", "content"},  {"game_play", "play"},
        {"sinkhole", "app"},     {"game", "app"}, // everything at once: only the top may take it
    };
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It spares the table an entry for each engine library.
    if (target.rfind("engine_", 0) == 0)
        return "engine";
    auto it = named.find(target);
    return it == named.end() ? "" : it->second;
}

namespace {

// The layer a file under src/ belongs to: its first folder.
std::string LayerOfFile(const fs::path& srcRoot, const fs::path& file) {
    // src/world/hole/X.cpp gives "world". A file directly in src/ gives its own file name, which
    // has no rank.
    fs::path rel = fs::relative(file, srcRoot);
    return rel.begin() == rel.end() ? "" : rel.begin()->string();
}

bool IsSource(const fs::path& p) {
    std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

std::string Where(const fs::path& srcRoot, const fs::path& file, int line) {
    return (fs::path("src") / fs::relative(file, srcRoot)).string() + ":" + std::to_string(line);
}

} // namespace

std::vector<std::string> UpwardIncludes(const fs::path& srcRoot) {
    // Splits a quoted include at its first slash: "world/state/PlayArea.h" gives "world" and
    // "state/PlayArea.h". Includes in angle brackets, or in quotes without a slash, do not match
    // and are not judged.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/([^"]*)\")");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        if (!entry.is_regular_file() || !IsSource(entry.path()))
            continue;
        int own = Rank(LayerOfFile(srcRoot, entry.path()));
        if (own < 0)
            continue; // an unplaced folder is reported on its own
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); line++) {
            std::smatch m;
            if (!std::regex_search(text, m, include))
                continue;
            // A file in match (4) may include world (2) but not screens (5).
            int target = Rank(m[1].str());
            // A quoted include must name a layer, and one no higher than the file's own.
            if (target < 0 || target > own)
                found.push_back(Where(srcRoot, entry.path(), line) + " includes " + m[1].str() + "/" + m[2].str());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> UpwardLinks(const fs::path& srcRoot) {
    // The libraries named after a module's own name, or after the target of a link command.
    static const std::regex module(R"(sinkhole_module\s*\(\s*([A-Za-z0-9_]+)([^)]*)\))");
    // The second group runs to the first closing parenthesis and takes in line breaks, so a
    // command spread over several lines is matched whole. That is why the file is read into one
    // string below.
    static const std::regex link(R"(target_link_libraries\s*\(\s*([A-Za-z0-9_]+)([^)]*)\))");
    static const std::regex word(R"([A-Za-z0-9_:]+)");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        if (!entry.is_regular_file() || entry.path().filename() != "CMakeLists.txt")
            continue;
        std::string folderLayer = LayerOfFile(srcRoot, entry.path());
        if (entry.path().parent_path() == srcRoot)
            continue; // the top file only lists the layers
        std::ifstream in(entry.path());
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::string text = buffer.str();
        for (const std::regex* command : {&module, &link}) {
            for (std::sregex_iterator it(text.begin(), text.end(), *command), end; it != end; ++it) {
                std::string self = LayerOfTarget((*it)[1].str());
                // The target's own layer goes before the folder's. When neither is known the rank
                // is -1, and a link to any known layer is then reported.
                int own = Rank(self.empty() ? folderLayer : self);
                std::string deps = (*it)[2].str();
                // Each word of the command is looked up. Keywords such as PUBLIC and outside
                // libraries rank -1, which is never above `own`, so they need no list of
                // exceptions.
                for (std::sregex_iterator w(deps.begin(), deps.end(), word); w != std::sregex_iterator(); ++w) {
                    int target = Rank(LayerOfTarget(w->str()));
                    if (target > own)
                        found.push_back((fs::path("src") / fs::relative(entry.path(), srcRoot)).string() + ": " +
                                        (*it)[1].str() + " links " + w->str());
                }
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> UnplacedFolders(const fs::path& srcRoot) {
    std::vector<std::string> found;
    // Only direct children matter, since the first folder under src/ alone decides a file's layer.
    for (const auto& entry : fs::directory_iterator(srcRoot))
        if (entry.is_directory() && Rank(entry.path().filename().string()) < 0)
            found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace LayerRules
