#include "../engine/prefs/PrefsTestDir.h"
#include "engine/prefs/PlayerPrefs.h"
#include "play/MatchRunner.h"
#include "support/Harness.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

// Whole headless matches with the autopilot: they end on their own, and a seed decides everything.
TEST(HeadlessPlay, ABattleMatchEndsAndTheSameSeedGivesTheSameReport) {
    MatchRunOptions options;
    options.mode = GameMode::Battle;
    options.seed = 11;
    options.obstacles = 300;
    int lines = 0;
    options.progress = [&](const std::string&) { lines++; };
    // Each run on a fresh store, so that the balances in the reports start alike.
    PlayerPrefs::Open(PrefsStore::MEMORY);
    MatchReport first = RunHeadlessMatch(options);
    ASSERT_TRUE(first.finished);
    EXPECT_GE(first.gameSeconds, 90);
    EXPECT_EQ(lines, first.gameSeconds) << "one progress line per game second";
    ASSERT_EQ(first.holes.size(), 9u);
    std::vector<int> ranks;
    for (size_t i = 0; i < first.holes.size(); i++) {
        EXPECT_EQ(first.holes[i].holeIndex, static_cast<int>(i));
        ranks.push_back(first.holes[i].rank);
    }
    std::sort(ranks.begin(), ranks.end());
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(first.holes[0].name, "You");
    EXPECT_GT(first.objectsSwallowed, 0);
    EXPECT_GT(first.holes[0].score, 0) << "the autopilot swallows things";

    // The plain reward was taken and paid: the rank reward plus 50 per kill.
    const ResultReport& paid = first.result;
    EXPECT_TRUE(paid.paid);
    EXPECT_FALSE(paid.bonus);
    EXPECT_EQ(paid.multiplier, 1.0f);
    const int rankRewards[] = {1000, 800, 600, 400, 200};
    int rank = first.holes[0].rank;
    EXPECT_EQ(paid.reward, rankRewards[std::min(rank, 5) - 1] + 50 * first.holes[0].kills);
    EXPECT_EQ(paid.coinsBefore, 0);
    EXPECT_EQ(paid.coinsPaid, paid.reward);
    EXPECT_EQ(paid.coinsAfter, paid.reward);

    options.progress = nullptr;
    PlayerPrefs::Open(PrefsStore::MEMORY);
    MatchReport second = RunHeadlessMatch(options);
    EXPECT_EQ(MatchReportJson(second), MatchReportJson(first));
    PlayerPrefs::Close();
}

TEST(HeadlessPlay, ASingleMatchEndsWhereTheRobotWouldArrive) {
    MatchRunOptions options;
    options.mode = GameMode::Single;
    options.seed = 2;
    options.obstacles = 300;
    PlayerPrefs::Open(PrefsStore::MEMORY);
    MatchReport report = RunHeadlessMatch(options);
    PlayerPrefs::Close();
    ASSERT_TRUE(report.finished);
    ASSERT_EQ(report.holes.size(), 1u);
    // Until the robot arrives nobody damages it: the result pays nothing.
    EXPECT_TRUE(report.result.paid);
    EXPECT_EQ(report.result.reward, 0);
    EXPECT_EQ(report.result.coinsAfter, report.result.coinsBefore);
    // The clock runs 119 to 60 and 59 to 30 (each run's first tick is at once), after the opening.
    EXPECT_GE(report.gameSeconds, 88);
    EXPECT_LE(report.gameSeconds, 92);
    EXPECT_NE(MatchReportJson(report).find("\"mode\": \"single\""), std::string::npos);
}

// Two matches in a row on one saved-data file: the second starts with the coins the first paid, and
// the autopilot asked for the bonus takes the video's multiplied reward.
class HeadlessStore : public PrefsFileTest {};

TEST_F(HeadlessStore, TheSecondMatchStartsWithTheCoinsTheFirstPaid) {
    std::string file = (dir / "prefs.db").string();
    MatchRunOptions options;
    options.mode = GameMode::Battle;
    options.seed = 5;
    options.obstacles = 300;
    PlayerPrefs::Open(file);
    MatchReport first = RunHeadlessMatch(options);
    PlayerPrefs::Close();
    ASSERT_TRUE(first.result.paid);
    EXPECT_EQ(first.result.coinsBefore, 0);
    EXPECT_GE(first.result.coinsAfter, 200) << "every rank pays";

    options.seed = 6;
    options.takeBonus = true;
    PlayerPrefs::Open(file);
    MatchReport second = RunHeadlessMatch(options);
    PlayerPrefs::Close();
    EXPECT_EQ(second.result.coinsBefore, first.result.coinsAfter);
    ASSERT_TRUE(second.result.paid);
    EXPECT_TRUE(second.result.bonus);
    EXPECT_GE(second.result.multiplier, 2.0f);
    EXPECT_EQ(second.result.coinsAfter, second.result.coinsBefore + second.result.coinsPaid);
    EXPECT_EQ(second.result.coinsPaid,
              static_cast<int>(std::nearbyint(second.result.multiplier * static_cast<float>(second.result.reward))));

    PrefsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("COIN"), second.result.coinsAfter);
    EXPECT_EQ(reopened.GetInt("HOLE_BUY_0"), 1) << "the level's DataGame wrote the first-start keys";
}
