// The program carries every data asset in itself: with an empty assets folder a headless session plays
// and reports exactly as with the shipped files, and says once per file that the built-in copy is used.
#include "GameProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

TEST(BuiltInAssets, AnEmptyAssetsFolderPlaysTheSameSessionAsTheShippedFiles) {
    TempFolder folder;
    std::filesystem::path home = folder.path / "home", empty = folder.path / "empty";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(empty);
    // Two Single matches: the robot, the upgrade panel, the shop, the size levels and the rivals' names.
    auto session = [&](const std::filesystem::path& assets, const std::string& name) {
        setenv("SINKHOLE_ASSETS", assets.c_str(), 1);
        std::filesystem::path report = folder.path / (name + ".json");
        GameProcess game({"--headless", "--matches", "2", "--mode", "single", "--seed", "3", "--data",
                          (folder.path / (name + ".db")).string(), "--report", report.string()},
                         home);
        EXPECT_EQ(game.Wait(), 0) << game.Err();
        return std::pair{Slurp(report), game.Err()};
    };
    auto [shipped, shippedLog] = session(std::filesystem::path(SINKHOLE_SOURCE_DIR) / "assets", "shipped");
    auto [builtIn, builtInLog] = session(empty, "builtin");
    unsetenv("SINKHOLE_ASSETS");
    EXPECT_EQ(builtIn, shipped);
    nlohmann::json report = nlohmann::json::parse(builtIn, nullptr, false);
    ASSERT_TRUE(report.is_object()) << builtIn;
    EXPECT_EQ(report["matches"][0]["reward"], 1000) << "the first robot pays for its level";
    EXPECT_EQ(shippedLog.find("built-in"), std::string::npos) << shippedLog;
    for (const char* asset : {"robot_data", "upgrade_data", "shop_data", "hole_data", "player_names"}) {
        std::string file = (empty / "data" / asset).string() + ".json: is missing; the built-in ";
        size_t at = builtInLog.find(file);
        EXPECT_NE(at, std::string::npos) << asset << "\n" << builtInLog;
        EXPECT_EQ(builtInLog.find(file, at + 1), std::string::npos) << asset << " is reported once";
    }
}
