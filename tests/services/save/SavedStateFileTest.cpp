/*
 * Saves state to a real preferences file in a temporary directory and reads it back as a second
 * launch would. Each inner block is one launch: its harness ends with the block, so values can
 * reach the next block only through the file at the shared path.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "services/save/DataGame.h"
#include "services/save/DataManager.h"
#include "services/save/PackedTime.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// The saved state on a real file: what one launch writes, the next launch reads.
TEST(SavedStateFile, ALaunchReadsWhatTheLastOneWrote) {
    // mkdtemp replaces the six X characters in place with a unique name, so it needs a writable
    // string, and the directory is known only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-save-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::filesystem::path dir = pattern;
    std::string path = (dir / "prefs.db").string();
    LocalDateTime claimed = LocalDateTime::FromDate(2026, 12, 23, 7, 15, 0);
    {
        Harness h;
        PlayerPrefs::Open(path);
        h.Create("DataGame")->AddComponent<DataGame>();
        DataGame::SetCurrentCoin(930);
        DataGame::SetSizeUp(-1);
        DataGame::SetSpeedFactor(0.25f);
        DataGame::SetRobotLevel(0);
        DataManager::SetIsNoAds(true);
        PlayerPrefs::SetString("GemTime", PackedTime::ToText(claimed));
    }
    {
        Harness h;
        PrefsStore& store = PlayerPrefs::Open(path);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(DataGame::GetCurrentCoin(), 930);
        // What was stored is the result of the setters, not their arguments: -1 raised the size
        // level from 0 to 1, 0.25 became 1.25, and 0 raised the robot level from 1 to 2.
        EXPECT_EQ(DataGame::GetSizeUp(), 1);
        EXPECT_FLOAT_EQ(DataGame::GetSpeedFactor(), 1.25f);
        EXPECT_EQ(DataGame::GetRobotLevel(), 2);
        // No DataGame component is created in this launch, so the granted first hole can only come
        // from the file.
        EXPECT_EQ(DataGame::GetHoleBuy(0), 1);
        EXPECT_TRUE(DataManager::IsNoAds());
        auto back = PackedTime::FromText(PlayerPrefs::GetString("GemTime"));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->ticks, claimed.ticks);
        EXPECT_TRUE(h.log.Errors().empty());
    }
    std::filesystem::remove_all(dir);
}
