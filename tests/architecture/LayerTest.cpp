/*
 * Holds the real source tree to its layer order, then tries the same rules on small made-up trees.
 * The first group scans SOURCE and passes only on an empty list, so a failure prints the offending
 * entries. The second group writes files into a scratch tree, runs a rule on its root and compares
 * the whole list, so a missed finding and an extra one both fail. Scratch paths leave out src, yet
 * the include and link findings put it in front.
 */
#include "LayerRules.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path SOURCE = fs::path(SINKHOLE_SOURCE_DIR) / "src";

// Each item brings its own line break and indent, so an empty list gives an empty string and a
// failure shows one finding per line.
std::string Lines(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items)
        out += "\n  " + s;
    return out;
}

// A throw-away source tree to show the rules catch what they should, in a folder of its own: the same
// test may run at the same time in another checkout.
struct ScratchTree {
    TempFolder folder;
    // Members are initialised in the order they are declared, so folder has to stay above root,
    // which copies its path.
    fs::path root = folder.path;
    void Write(const std::string& path, const std::string& text) {
        // An ofstream does not create folders, so the parent comes first. The stream is a
        // temporary that closes at the end of its statement, so the text is on disk before a rule
        // reads it.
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
    // Only the third line goes up: the first stays within world and the second goes down to
    // engine. Its indent and the space after the hash must not hide it, and the two good lines
    // still count towards the reported number 3.
    tree.Write("world/hole/Hole.cpp", "#include \"world/hole/Hole.h\"\n#include \"engine/core/Debug.h\"\n"
                                      "  #  include \"match/flow/GameManager.h\"\n");
    tree.Write("screens/hud/Hud.cpp", "#include \"match/flow/GameManager.h\"\n#include <vector>\n");
    tree.Write("engine/core/Core.cpp", "#include \"services/save/DataGame.h\"\n");
    // A folder without a rank counts as a finding too: Rank gives -1 for support, yet the include
    // is expected in the list.
    tree.Write("match/flow/Flow.cpp", "#include \"support/Harness.h\"\n");
    EXPECT_EQ(LayerRules::UpwardIncludes(tree.root),
              (std::vector<std::string>{"src/engine/core/Core.cpp:1 includes services/save/DataGame.h",
                                        "src/match/flow/Flow.cpp:1 includes support/Harness.h",
                                        "src/world/hole/Hole.cpp:3 includes match/flow/GameManager.h"}));
}

TEST(LayerRules, AnUpwardLinkIsFoundInModulesAndLinkCommands) {
    ScratchTree tree;
    tree.Write("CMakeLists.txt", "sinkhole_subdirs(engine world match)\n");
    tree.Write("world/CMakeLists.txt", "sinkhole_module(game_world game_services game_match)\n");
    // The link to game_bossfight is allowed and missing from the expected list; the one to
    // game_screens goes up and sits in a separate link command.
    tree.Write("match/CMakeLists.txt", "sinkhole_module(game_match game_bossfight)\n"
                                       "target_link_libraries(game_match PRIVATE game_screens)\n");
    tree.Write("engine/nav/CMakeLists.txt", "sinkhole_module(engine_nav engine_core fmt::fmt)\n");
    EXPECT_EQ(LayerRules::UpwardLinks(tree.root),
              (std::vector<std::string>{"src/match/CMakeLists.txt: game_match links game_screens",
                                        "src/world/CMakeLists.txt: game_world links game_match"}));
}

TEST(LayerRules, AFolderOutsideTheOrderIsReported) {
    ScratchTree tree;
    tree.Write("world/a.cpp", "");
    tree.Write("misc/b.cpp", "");
    EXPECT_EQ(LayerRules::UnplacedFolders(tree.root), std::vector<std::string>{"misc"});
}

TEST(LayerRules, TargetsMapToTheirLayers) {
    struct Case {
        const char* target;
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
    EXPECT_LT(LayerRules::Rank("world"), LayerRules::Rank("match"));
    EXPECT_EQ(LayerRules::Rank("support"), -1);
}
