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

TEST(HeadlessPlay, ASingleMatchBuildsTheFortressAndFightsTheRobotToTheEnd) {
    MatchRunOptions options;
    options.mode = GameMode::Single;
    options.seed = 2;
    options.obstacles = 1200; // enough to carry the fortress past its first levels
    MatchReport report = RunHeadlessMatch(options);
    ASSERT_TRUE(report.finished);
    ASSERT_EQ(report.holes.size(), 1u);
    // Both halves of the clock (90 s) come before the robot even lands.
    EXPECT_GT(report.gameSeconds, 92);
    ASSERT_TRUE(report.single.has_value());
    const SingleReport& single = *report.single;
    EXPECT_GT(single.pointsToFortress, 0) << "the autopilot carries its points to the fortress";
    EXPECT_GT(single.fortressLevel, 0);
    EXPECT_EQ(single.robotLevel, 1) << "a headless match starts from a fresh saved state";
    ASSERT_GE(single.robotHealthAtFight, 0) << "the final fight began";
    EXPECT_TRUE(single.outcome == "won" || single.outcome == "lost") << single.outcome;
    if (single.outcome == "won") {
        EXPECT_EQ(single.gemsPaid, 3);
        EXPECT_EQ(single.robotHealthAtEnd, 0);
    } else {
        EXPECT_EQ(single.gemsPaid, 0);
        EXPECT_GT(single.robotHealthAtEnd, 0);
    }
    std::string json = MatchReportJson(report);
    EXPECT_NE(json.find("\"mode\": \"single\""), std::string::npos);
    EXPECT_NE(json.find("\"outcome\": \"" + single.outcome + "\""), std::string::npos);
    EXPECT_EQ(MatchReportJson(RunHeadlessMatch(options)), json) << "the same seed plays the same match";
}
