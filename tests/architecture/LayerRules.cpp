/*
 * Checks the structure of the source tree by reading its text: includes, CMake files and variable
 * declarations are matched with regular expressions, and nothing is compiled. A layer's place in
 * Order() is its rank, and code may use its own layer and the ones below it. The checks turn
 * folders and CMake targets into ranks or module names, compare them and return sorted lines that
 * name each offender, so an empty list means nothing was found. Apart from constant tables and
 * expressions no state is kept between calls.
 */
#include "LayerRules.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace LayerRules {

// Lowest layer first; the position is the rank, from 0 for engine to 8 for app. Moving a name here
// changes what the layer may include and link.
const std::vector<std::string>& Order() {
    static const std::vector<std::string> order{"engine",  "services", "world", "bossfight", "match",
                                                "screens", "content",  "play",  "app"};
    return order;
}

// An unknown name gives -1, which is below every real rank. Callers must decide what that means:
// UpwardIncludes tests for it, while UpwardLinks relies on it never being greater than another
// rank.
int Rank(const std::string& layer) {
    const auto& order = Order();
    auto it = std::find(order.begin(), order.end(), layer);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

// Gives an empty string for a target that belongs to no layer, such as a system library, and Rank
// turns that into -1.
std::string LayerOfTarget(const std::string& target) {
    static const std::map<std::string, std::string> named{
        {"engine", "engine"},    {"game_services", "services"},
        {"game_world", "world"}, {"game_bossfight", "bossfight"},
        {"game_match", "match"}, {"game_screens", "screens"},
        {"content", "content"},  {"game_play", "play"},
        {"sinkhole", "app"},     {"game", "app"}, // everything at once: only the top may take it
    };
    // Matches at the start only, so the single engine modules need no entries in the table.
    if (target.rfind("engine_", 0) == 0)
        return "engine";
    auto it = named.find(target);
    return it == named.end() ? "" : it->second;
}

namespace {

// The layer a file under src/ belongs to: its first folder.
std::string LayerOfFile(const fs::path& srcRoot, const fs::path& file) {
    // For src/world/Map.cpp the relative path is world/Map.cpp and the result is "world". A file
    // directly under src/ gives its own name, which has no rank.
    fs::path rel = fs::relative(file, srcRoot);
    return rel.begin() == rel.end() ? "" : rel.begin()->string();
}

bool IsSource(const fs::path& p) {
    std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// Lines count from 1, so a finding reads like src/world/Map.cpp:12.
std::string Where(const fs::path& srcRoot, const fs::path& file, int line) {
    return (fs::path("src") / fs::relative(file, srcRoot)).string() + ":" + std::to_string(line);
}

// Calls `found(file, line, match)` for each line of a source file below `root` that `include` matches.
template <class Found> void ForEachInclude(const fs::path& root, const std::regex& include, Found&& found) {
    // The match handed to `found` points into `text`, which the next line overwrites, so the
    // callback has to copy the parts it keeps.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !IsSource(entry.path()))
            continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); line++) {
            std::smatch m;
            if (std::regex_search(text, m, include))
                found(entry.path(), line, m);
        }
    }
}

} // namespace

std::vector<std::string> UpwardIncludes(const fs::path& srcRoot) {
    // The first group ends at the first slash: "world/map/Tile.h" gives "world" and "map/Tile.h".
    // A quoted name without a slash does not match and is left alone.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/([^"]*)\")");
    std::vector<std::string> found;
    ForEachInclude(srcRoot, include, [&](const fs::path& file, int line, const std::smatch& m) {
        int own = Rank(LayerOfFile(srcRoot, file));
        if (own < 0)
            return; // an unplaced folder is reported on its own
        // For a file in world, rank 2, an include from match, rank 4, is reported, and one from
        // engine, rank 0, passes.
        int target = Rank(m[1].str());
        // A quoted include must name a layer, and one no higher than the file's own.
        if (target < 0 || target > own)
            found.push_back(Where(srcRoot, file, line) + " includes " + m[1].str() + "/" + m[2].str());
    });
    // Directory iteration has no fixed order; sorting makes the result the same on each run.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> UpwardLinks(const fs::path& srcRoot) {
    // The libraries named after a module's own name, or after the target of a link command.
    static const std::regex module(R"(sinkhole_module\s*\(\s*([A-Za-z0-9_]+)([^)]*)\))");
    // The second group takes everything up to the closing parenthesis, newlines included, so a
    // command spread over several lines is read whole.
    static const std::regex link(R"(target_link_libraries\s*\(\s*([A-Za-z0-9_]+)([^)]*)\))");
    static const std::regex word(R"([A-Za-z0-9_:]+)");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        if (!entry.is_regular_file() || entry.path().filename() != "CMakeLists.txt")
            continue;
        // Used when the target's own name has no entry in the table, as with a module that is
        // called by its short name.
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
                // The target's name counts before its folder. A module called `world` is not in
                // the table, which knows game_world, so it takes the rank of the folder it stands
                // in.
                int own = Rank(self.empty() ? folderLayer : self);
                std::string deps = (*it)[2].str();
                for (std::sregex_iterator w(deps.begin(), deps.end(), word); w != std::sregex_iterator(); ++w) {
                    // Keywords such as PUBLIC and outside libraries are words here too. They get
                    // -1 and so cannot exceed `own`. In world, game_match gives 4 > 2 and is
                    // reported.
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

// Covers the gap UpwardIncludes leaves by skipping files whose folder has no rank. Only direct
// children are looked at, as the first folder decides the layer.
std::vector<std::string> UnplacedFolders(const fs::path& srcRoot) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(srcRoot))
        if (entry.is_directory() && Rank(entry.path().filename().string()) < 0)
            found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

namespace {

// A file that cannot be opened reads as empty text.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Forward slashes on every platform, so the names can be compared with a list kept as text.
std::string Relative(const fs::path& srcRoot, const fs::path& file) {
    return (fs::path("src") / fs::relative(file, srcRoot)).generic_string();
}

// The source without comments or string contents, line by line (block comments keep their lines).
std::vector<std::string> CodeLines(const std::string& text) {
    std::string code;
    code.reserve(text.size());
    for (size_t i = 0; i < text.size(); i++) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n')
                i++;
            if (i < text.size())
                code += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            // Without a closing mark the comment runs to the end of the text.
            size_t end = text.find("*/", i + 2);
            end = end == std::string::npos ? text.size() : end + 2;
            for (size_t k = i; k < end; k++)
                if (text[k] == '\n')
                    code += '\n';
            // One short of the end, because the loop's own step moves on to the character after
            // the comment.
            i = end - 1;
        } else if (text[i] == '"' ||
                   (text[i] == '\'' && i > 0 && !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
            // An apostrophe after a letter or digit does not start a literal, so the separator in
            // 1'000 stays plain code. The contents of real literals are dropped and the quotes
            // kept: "a = b;" becomes "", and its signs cannot pass for a declaration.
            char quote = text[i];
            code += quote;
            // A backslash also skips the character after it, so an escaped quote does not end the
            // literal.
            for (i++; i < text.size() && text[i] != quote && text[i] != '\n'; i++)
                if (text[i] == '\\')
                    i++;
            code += quote;
        } else {
            code += text[i];
        }
    }
    std::vector<std::string> lines;
    std::stringstream in(code);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

std::map<std::string, std::set<std::string>> EngineModuleLinks(const fs::path& srcRoot) {
    // Matches engine module names anywhere in a CMake file, whichever command they stand in.
    static const std::regex module(R"(engine_([A-Za-z0-9]+))");
    std::map<std::string, std::set<std::string>> direct;
    for (const auto& entry : fs::directory_iterator(srcRoot / "engine")) {
        fs::path cmake = entry.path() / "CMakeLists.txt";
        if (!entry.is_directory() || !fs::exists(cmake))
            continue;
        std::string name = entry.path().filename().string();
        std::string text = ReadAll(cmake);
        // Creates the entry even when no link follows. UnlinkedEngineIncludes depends on this to
        // tell a module without links from a folder that is no module.
        auto& deps = direct[name];
        for (std::sregex_iterator it(text.begin(), text.end(), module), end; it != end; ++it)
            if ((*it)[1].str() != name)
                deps.insert((*it)[1].str());
    }
    // Through another module counts too: a module's headers come with its library.
    auto all = direct;
    // Repeats until a pass adds nothing. If a links b and b links c, a gains c; modules that link
    // each other end as well, since the sets only grow and the names are finite. The inner loop
    // walks a copy because `deps` is added to meanwhile. Keeping a module out of its own set means
    // all[dep] is never the set being changed.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto& [name, deps] : all)
            for (const std::string& dep : std::set<std::string>(deps))
                for (const std::string& further : all[dep])
                    if (further != name && deps.insert(further).second)
                        grew = true;
    }
    return all;
}

std::vector<std::string> UnlinkedEngineIncludes(const fs::path& srcRoot) {
    static const std::regex include(R"(^\s*#\s*include\s*"engine/([^"/]+)/([^"]*)\")");
    auto links = EngineModuleLinks(srcRoot);
    std::vector<std::string> found;
    const fs::path engine = srcRoot / "engine";
    ForEachInclude(engine, include, [&](const fs::path& file, int line, const std::smatch& m) {
        fs::path rel = fs::relative(file, engine);
        std::string own = rel.begin()->string();
        // A folder without a CMakeLists.txt of its own has no list of links to compare with.
        if (!links.count(own))
            return;
        std::string target = m[1].str();
        // If a links b and b links c, a file in a may include from b and c, but an include from d
        // is reported.
        if (target != own && !links[own].count(target))
            found.push_back(Where(srcRoot, file, line) + " includes engine/" + target + "/" + m[2].str());
    });
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> MutableStatics(const fs::path& srcRoot) {
    // A static (or thread_local) data declaration that is not const: the name stands before `=`, `{`,
    // `;` or `[`, and no parenthesis comes before it (that would be a function).
    static const std::regex member(
        R"(^\s*(?:(?:static|inline|thread_local)\s+)+(?!void\b)([^=;{(\[]*?)\b([A-Za-z_]\w*)\s*(?:=|\{|;|\[))");
    // A variable at file scope (no indentation), in a .cpp file or a header.
    static const std::regex global(
        R"(^(?!static\b|const\b|constexpr\b|using\b|typedef\b|template\b|concept\b|namespace\b|return\b|extern\b|class\b|struct\b|enum\b|union\b|friend\b|inline\s+const|inline\s+constexpr|#)(?:inline\s+)?[A-Za-z_][\w:<>, *&]*?\s+\**([A-Za-z_]\w*)\s*(?:=|\{)[^()]*;)");
    // A set sorts the entries and keeps one when the same name is found twice in a file.
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        if (!entry.is_regular_file() || !IsSource(entry.path()))
            continue;
        for (const std::string& code : CodeLines(ReadAll(entry.path()))) {
            std::smatch m;
            std::string name;
            if (std::regex_search(code, m, member) && code.find("static") != std::string::npos) {
                // A constant, unless it is a pointer to one (the pointer itself can change).
                static const std::regex constant(R"(^\s*(?:(?:static|inline|thread_local)\s+)*const\b)");
                static const std::regex fixedPointer(R"(\*\s*const\b)");
                // For `static int count = 0;` the first group is the type, "int ", and the second
                // the name, "count".
                std::string type = m[1].str();
                // Pointers inside template arguments (a const vector of pointers) do not count.
                if (size_t open = type.find('<'); open != std::string::npos)
                    type.erase(open, type.rfind('>') - open + 1);
                // `static const char* p = x;` is reported, since p can be pointed elsewhere, while
                // `static const char* const p = x;` is a constant. Without a star in the type, a
                // leading const is enough.
                bool isConstant = code.find("constexpr") != std::string::npos ||
                                  (std::regex_search(code, constant) &&
                                   (type.find('*') == std::string::npos || std::regex_search(type, fixedPointer)));
                if (!isConstant)
                    name = m[2].str();
            } else if (std::regex_search(code, m, global) &&
                       code.substr(0, code.find('=')).find('(') == std::string::npos)
                name = m[1].str();
            // Variables called exactly `instance` or `_instance` are left out of the result.
            if (!name.empty() && name != "instance" && name != "_instance")
                found.insert(Relative(srcRoot, entry.path()) + " " + name);
        }
    }
    return {found.begin(), found.end()};
}

// Reads entries of the form "src/a.cpp count: reason" and returns the part before the first colon,
// the form MutableStatics gives. Both lists are sorted, so they can be compared directly.
std::vector<std::string> ListedStatics(const fs::path& allowList) {
    std::vector<std::string> listed;
    std::ifstream in(allowList);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        size_t colon = line.find(':');
        bool reasoned = colon != std::string::npos && line.find_first_not_of(" ", colon + 1) != std::string::npos;
        // An entry without a reason keeps its whole line behind a "!". It then matches no finding,
        // as those begin with "src/", so it excuses nothing.
        listed.push_back(reasoned ? line.substr(0, colon) : "!" + line);
    }
    std::sort(listed.begin(), listed.end());
    return listed;
}

std::vector<std::string> CurlOutsidePlatform(const fs::path& srcRoot) {
    static const std::regex include(R"(^\s*#\s*include\s*<curl/)");
    // Used for CMake files, where libcurl appears as an imported target or as the plain library
    // name; source files are matched by their include instead.
    static const std::regex link(R"(CURL::|\bcurl\b)");
    std::vector<std::string> found;
    fs::path platform = srcRoot / "engine" / "platform";
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        if (!entry.is_regular_file())
            continue;
        fs::path parent = entry.path().parent_path();
        // The path from the platform folder starts with ".." for anything outside it: src/world
        // gives ../../world, while a folder inside gives its plain name and the platform folder
        // itself gives ".".
        bool inPlatform = fs::relative(parent, platform).string().rfind("..", 0) != 0;
        if (inPlatform)
            continue;
        bool cmake = entry.path().filename() == "CMakeLists.txt";
        if (!cmake && !IsSource(entry.path()))
            continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); line++)
            if (cmake ? std::regex_search(text, link) : std::regex_search(text, include))
                found.push_back(Where(srcRoot, entry.path(), line) + (cmake ? " links libcurl" : " includes libcurl"));
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace LayerRules
