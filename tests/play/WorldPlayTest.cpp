#include "engine/prefs/PlayerPrefs.h"
#include "play/MatchRunner.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

// A whole match in each mode on each world's level: it ends on the result, the autopilot swallows the
// world's own props, and the world the player chose in the shop is given back afterwards.
TEST(WorldPlay, EveryWorldPlaysBothModesToTheEnd) {
    for (int world = 0; world < 3; world++)
        for (GameMode mode : {GameMode::Single, GameMode::Battle}) {
            PlayerPrefs::Open(PrefsStore::MEMORY);
            PlayerPrefs::SetInt("WORLD", 2 - world);
            MatchRunOptions options;
            options.mode = mode;
            options.seed = 5;
            options.world = MatchWorldOf(world);
            MatchReport report = RunHeadlessMatch(options);
            std::string what = report.world + " " + report.mode;
            EXPECT_EQ(report.world, world == 0 ? "City" : world == 1 ? "Pirate" : "ScifiCity");
            EXPECT_TRUE(report.finished) << what;
            EXPECT_TRUE(report.result.paid) << what;
            EXPECT_GT(report.objectsAtStart, 300) << what;
            EXPECT_GT(report.objectsSwallowed, 40) << what;
            EXPECT_EQ(report.holes.size(), mode == GameMode::Battle ? 9u : 1u) << what;
            EXPECT_EQ(PlayerPrefs::GetInt("WORLD"), 2 - world) << what << ": the saved choice is kept";
        }
    PlayerPrefs::Close();
}
