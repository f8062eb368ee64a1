/*
 * Holds the source tree to the layer rules from two sides. The Layers tests run the rules on the
 * real src folder and expect an empty list back, so a failure prints the findings one below the
 * other. The LayerRules tests write a small tree with known faults into a temporary folder and
 * compare the whole result, which fixes the wording, the line numbers and the sorted order of the
 * findings as well. A change to a rule therefore has to keep both sides passing: silent on the
 * real tree, exact on the scratch one.
 */
#include "LayerRules.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The rules take the src folder itself as their root and put "src/" in front of the paths they
// report, which is why the scratch trees below have no src folder and still expect that prefix.
const fs::path SOURCE = fs::path(SINKHOLE_SOURCE_DIR) / "src";

// The line break comes before each item, so the list starts below the message it is streamed
// after, and an empty list adds nothing.
std::string Lines(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items)
        out += "\n  " + s;
    return out;
}

// A throw-away source tree to show the rules catch what they should, in a folder of its own: the same
// test may run at the same time in another checkout.
struct ScratchTree {
    // Must stay above root: members are initialised in the order they are declared, and root reads
    // folder.path.
    TempFolder folder;
    fs::path root = folder.path;
    // Creates the parent folders first, since an ofstream does not make them. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before a rule
    // reads it. Writing the same path again replaces the file.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
};

} // namespace

TEST(Layers, NoSourceFileIncludesALayerAboveItsOwn) {
    std::vector<std::string> found = LayerRules::UpwardIncludes(SOURCE);
    EXPECT_TRUE(found.empty()) << "includes that go up the layer order:" << Lines(found);
}

TEST(Layers, NoLibraryLinksALayerAboveItsOwn) {
    std::vector<std::string> found = LayerRules::UpwardLinks(SOURCE);
    EXPECT_TRUE(found.empty()) << "links that go up the layer order:" << Lines(found);
}

TEST(Layers, EveryFolderUnderSrcHasItsPlaceInTheOrder) {
    std::vector<std::string> found = LayerRules::UnplacedFolders(SOURCE);
    EXPECT_TRUE(found.empty()) << "folders with no place in the layer order:" << Lines(found);
}

TEST(LayerRules, AnUpwardIncludeIsFoundWithItsFileAndLine) {
    ScratchTree tree;
    // The first two includes stay in the layer or go down and must pass. The third has blanks
    // before and after the hash, which the preprocessor accepts, so the reader has to accept them
    // too.
    tree.Write("world/hole/Hole.cpp", "#include \"world/hole/Hole.h\"\n#include \"engine/core/Debug.h\"\n"
                                      "  #  include \"match/flow/GameManager.h\"\n");
    // Screens stand above match, so this include goes down the order; a system header belongs to
    // no layer.
    tree.Write("screens/hud/Hud.cpp", "#include \"match/flow/GameManager.h\"\n#include <vector>\n");
    tree.Write("engine/core/Core.cpp", "#include \"services/save/DataGame.h\"\n");
    // support is not a layer and ranks -1. A bare comparison of ranks would take it for the lowest
    // layer and let it pass, yet game code including it has to be reported.
    tree.Write("match/flow/Flow.cpp", "#include \"support/Harness.h\"\n");
    // Sorted by path, not in the order the files were written.
    EXPECT_EQ(LayerRules::UpwardIncludes(tree.root),
              (std::vector<std::string>{"src/engine/core/Core.cpp:1 includes services/save/DataGame.h",
                                        "src/match/flow/Flow.cpp:1 includes support/Harness.h",
                                        "src/world/hole/Hole.cpp:3 includes match/flow/GameManager.h"}));
}

TEST(LayerRules, AnUpwardLinkIsFoundInModulesAndLinkCommands) {
    ScratchTree tree;
    tree.Write("CMakeLists.txt", "sinkhole_subdirs(engine world match)\n");
    // The first name is the module itself and the rest are what it links: game_services lies below
    // world and passes, game_match lies above it.
    tree.Write("world/CMakeLists.txt", "sinkhole_module(game_world game_services game_match)\n");
    // Two ways to link in one file. The bossfight link is allowed and must not show up in the
    // result; the one to game_screens goes up and is found through the plain CMake command.
    tree.Write("match/CMakeLists.txt", "sinkhole_module(game_match game_bossfight)\n"
                                       "target_link_libraries(game_match PRIVATE game_screens)\n");
    // fmt::fmt maps to no layer, so it must not count as a link up or down.
    tree.Write("engine/nav/CMakeLists.txt", "sinkhole_module(engine_nav engine_core fmt::fmt)\n");
    EXPECT_EQ(LayerRules::UpwardLinks(tree.root),
              (std::vector<std::string>{"src/match/CMakeLists.txt: game_match links game_screens",
                                        "src/world/CMakeLists.txt: game_world links game_match"}));
}

TEST(LayerRules, AFolderOutsideTheOrderIsReported) {
    ScratchTree tree;
    // The files are empty because they serve just to make their folders exist. The result is the
    // bare folder name, without the src/ prefix.
    tree.Write("world/a.cpp", "");
    tree.Write("misc/b.cpp", "");
    EXPECT_EQ(LayerRules::UnplacedFolders(tree.root), std::vector<std::string>{"misc"});
}

TEST(LayerRules, TargetsMapToTheirLayers) {
    struct Case {
        const char* target;
        // Not every target follows the prefix pattern: "game" alone is the app layer, and "engine"
        // and "content" stand without a prefix. Outside libraries give an empty name.
        const char* layer;
    } cases[] = {{"engine_physics", "engine"},
                 {"engine", "engine"},
                 {"game_services", "services"},
                 {"game_world", "world"},
                 {"game_match", "match"},
                 {"content", "content"},
                 {"game", "app"},
                 {"fmt::fmt", ""},
                 {"PkgConfig::BULLET", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(LayerRules::LayerOfTarget(c.target), c.layer) << c.target;
    // Compares two ranks instead of fixing their numbers, so a layer can be added to the order
    // without touching this test.
    EXPECT_LT(LayerRules::Rank("world"), LayerRules::Rank("match"));
    EXPECT_EQ(LayerRules::Rank("support"), -1);
}

// The layer order cannot catch these includes: the engine modules share one layer, so an include
// from one to another does not go up.
TEST(Layers, EveryEngineModuleIncludesOnlyTheModulesItLinks) {
    std::vector<std::string> found = LayerRules::UnlinkedEngineIncludes(SOURCE);
    EXPECT_TRUE(found.empty()) << "engine includes of modules not linked:" << Lines(found);
}

TEST(Layers, EveryMutableStaticIsListedWithItsReason) {
    const fs::path allowList = fs::path(SINKHOLE_SOURCE_DIR) / "tests" / "architecture" / "MutableStatics.txt";
    std::vector<std::string> found = LayerRules::MutableStatics(SOURCE);
    std::vector<std::string> listed = LayerRules::ListedStatics(allowList);
    std::vector<std::string> unlisted, gone, unreasoned;
    // set_difference here and binary_search below both need sorted input, so MutableStatics and
    // ListedStatics must keep returning their entries in plain string order.
    std::set_difference(found.begin(), found.end(), listed.begin(), listed.end(), std::back_inserter(unlisted));
    // An entry marked "!" matches no found key. A static listed without a reason is therefore
    // reported twice, as unlisted and as unreasoned, and is not checked for being gone.
    for (const std::string& entry : listed)
        if (entry[0] == '!')
            unreasoned.push_back(entry.substr(1));
        else if (!std::binary_search(found.begin(), found.end(), entry))
            gone.push_back(entry);
    EXPECT_TRUE(unlisted.empty()) << "new mutable statics: give each an owner, or list it with its reason in "
                                     "tests/architecture/MutableStatics.txt:"
                                  << Lines(unlisted);
    EXPECT_TRUE(gone.empty()) << "listed statics that no longer exist:" << Lines(gone);
    EXPECT_TRUE(unreasoned.empty()) << "listed without a reason:" << Lines(unreasoned);
}

TEST(Layers, OnlyThePlatformModuleUsesLibcurl) {
    std::vector<std::string> found = LayerRules::CurlOutsidePlatform(SOURCE);
    EXPECT_TRUE(found.empty()) << "HTTP goes through engine/platform/HttpClient:" << Lines(found);
}

TEST(LayerRules, AnEngineIncludeOfAModuleNotLinkedIsFound) {
    ScratchTree tree;
    tree.Write("engine/core/CMakeLists.txt", "sinkhole_module(engine_core fmt::fmt)\n");
    tree.Write("engine/render/CMakeLists.txt", "sinkhole_module(engine_render engine_core)\n");
    tree.Write("engine/camera/CMakeLists.txt", "sinkhole_module(engine_camera engine_render)\n");
    tree.Write("engine/ui/CMakeLists.txt", "sinkhole_module(engine_ui engine_core)\n");
    tree.Write("engine/ui/Sprite.h", "#include \"engine/core/Math.h\"\n#include \"engine/render/Mesh.h\"\n");
    // Through render, camera links core as well.
    tree.Write("engine/camera/Cam.cpp", "#include \"engine/core/Math.h\"\n#include \"engine/ui/Canvas.h\"\n");
    // camera names just engine_render in its own file; core comes in through render. The module
    // itself is not part of its set.
    EXPECT_EQ(LayerRules::EngineModuleLinks(tree.root)["camera"], (std::set<std::string>{"core", "render"}));
    // Cam.cpp may include core through render but has no path to ui. Sprite.h shows that headers
    // are read as well as sources, and ui links core alone.
    EXPECT_EQ(LayerRules::UnlinkedEngineIncludes(tree.root),
              (std::vector<std::string>{"src/engine/camera/Cam.cpp:2 includes engine/ui/Canvas.h",
                                        "src/engine/ui/Sprite.h:2 includes engine/render/Mesh.h"}));
}

TEST(LayerRules, MutableStaticsAreFoundAndConstantsAndFunctionsAreNot) {
    ScratchTree tree;
    // Two members count, CURRENT_TIME and pending. The others are near misses: the instance
    // handle, a constexpr, a const, a function whose default argument holds an equals sign, and a
    // declaration inside a comment.
    tree.Write("world/state/Clock.h", "class Clock {\n"
                                      "public:\n"
                                      "    static inline Ref<Clock> instance;\n"
                                      "    static inline int CURRENT_TIME = 0; // the robot reads it\n"
                                      "    static constexpr int START = 3;\n"
                                      "    static inline const std::string NAME = \"x\";\n"
                                      "    static int Seconds(int a = 0);\n"
                                      "    static std::vector<int> pending;\n"
                                      "    // static int commented = 1;\n"
                                      "};\n");
    // ticks counts without the word static because it stands at file scope. The text inside label
    // looks like a declaration but is a string, and local is an ordinary variable of the function.
    tree.Write("world/state/Clock.cpp", "#include \"world/state/Clock.h\"\n"
                                        "namespace {\n"
                                        "int ticks = 0;\n"
                                        "const int LIMIT = 9;\n"
                                        "}\n"
                                        "int Clock::Seconds(int a) {\n"
                                        "    static int placedFrame = -1;\n"
                                        "    static const char* const label = \"static int fake = 1;\";\n"
                                        "    int local = a;\n"
                                        "    return local + placedFrame;\n"
                                        "}\n");
    // Clock.cpp sorts before Clock.h, and capitals before small letters, so CURRENT_TIME precedes
    // pending.
    EXPECT_EQ(LayerRules::MutableStatics(tree.root),
              (std::vector<std::string>{"src/world/state/Clock.cpp placedFrame", "src/world/state/Clock.cpp ticks",
                                        "src/world/state/Clock.h CURRENT_TIME", "src/world/state/Clock.h pending"}));
    // The first line holds a colon like a real entry, but the hash makes it a comment.
    tree.Write("list.txt", "# file name: reason\nsrc/world/state/Clock.h CURRENT_TIME: the robot reads it\n"
                           "src/world/state/Clock.cpp ticks\n");
    // The mark sorts before letters, so the entry without a reason comes first although it is last
    // in the file.
    EXPECT_EQ(LayerRules::ListedStatics(tree.root / "list.txt"),
              (std::vector<std::string>{"!src/world/state/Clock.cpp ticks", "src/world/state/Clock.h CURRENT_TIME"}));
}

TEST(LayerRules, LibcurlOutsideThePlatformModuleIsFound) {
    ScratchTree tree;
    // The include and the link inside engine/platform are allowed; the same two in services must
    // be found.
    tree.Write("engine/platform/HttpClient.cpp", "#include <curl/curl.h>\n");
    tree.Write("engine/platform/CMakeLists.txt", "sinkhole_module(engine_platform engine_core CURL::libcurl)\n");
    tree.Write("services/remoteconfig/Fetch.cpp", "#include <vector>\n#include <curl/curl.h>\n");
    tree.Write("services/CMakeLists.txt", "sinkhole_module(game_services engine CURL::libcurl)\n");
    EXPECT_EQ(LayerRules::CurlOutsidePlatform(tree.root),
              (std::vector<std::string>{"src/services/CMakeLists.txt:1 links libcurl",
                                        "src/services/remoteconfig/Fetch.cpp:2 includes libcurl"}));
}
