#include "play/MatchRunner.h"
#include "support/Harness.h"

#include <algorithm>
#include <gtest/gtest.h>

// Whole headless matches with the autopilot: they end on their own, and a seed decides everything.
TEST(HeadlessPlay, ABattleMatchEndsAndTheSameSeedGivesTheSameReport) {
    MatchRunOptions options;
    options.mode = GameMode::Battle;
    options.seed = 11;
    options.obstacles = 300;
    int lines = 0;
    options.progress = [&](const std::string&) { lines++; };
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

    options.progress = nullptr;
    MatchReport second = RunHeadlessMatch(options);
    EXPECT_EQ(MatchReportJson(second), MatchReportJson(first));
}

TEST(HeadlessPlay, ASingleMatchEndsWhereTheRobotWouldArrive) {
    MatchRunOptions options;
    options.mode = GameMode::Single;
    options.seed = 2;
    options.obstacles = 300;
    MatchReport report = RunHeadlessMatch(options);
    ASSERT_TRUE(report.finished);
    ASSERT_EQ(report.holes.size(), 1u);
    // The clock runs 119 to 60 and 59 to 30 (each run's first tick is at once), after the opening.
    EXPECT_GE(report.gameSeconds, 88);
    EXPECT_LE(report.gameSeconds, 92);
    EXPECT_NE(MatchReportJson(report).find("\"mode\": \"single\""), std::string::npos);
}
