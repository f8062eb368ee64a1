#include "../engine/prefs/PrefsTestDir.h"
#include "engine/prefs/PlayerPrefs.h"
#include "play/MatchRunner.h"
#include "services/save/DataGame.h"
#include "support/Harness.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

// Whole headless matches on the City with the autopilot: they end on their own, and a seed decides
// everything.
TEST(HeadlessPlay, ABattleMatchEndsAndTheSameSeedGivesTheSameReport) {
    MatchRunOptions options;
    options.mode = GameMode::Battle;
    options.seed = 11;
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
    // The holes come in index order, so their ranks are sorted first. Equality with 1 to 9 then
    // proves that no rank is shared or skipped.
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
    // Ranks from 5 down share the last entry: rank 7 gives min(7, 5) - 1 = 4, so 200 coins, and
    // with two kills the reward is 300.
    EXPECT_EQ(paid.reward, rankRewards[std::min(rank, 5) - 1] + 50 * first.holes[0].kills);
    EXPECT_EQ(paid.coinsBefore, 0);
    EXPECT_EQ(paid.coinsPaid, paid.reward);
    EXPECT_EQ(paid.coinsAfter, paid.reward);

    // The second run has no progress callback, so equal reports also show that listening to the
    // progress does not change the match.
    options.progress = nullptr;
    PlayerPrefs::Open(PrefsStore::MEMORY);
    MatchReport second = RunHeadlessMatch(options);
    // Comparing the JSON text checks whatever the report writes in one go, so a value that differs
    // between runs of one seed must not be written there.
    EXPECT_EQ(MatchReportJson(second), MatchReportJson(first));
    EXPECT_NE(MatchReportJson(first).find("\"world\": \"City\""), std::string::npos);
    PlayerPrefs::Close();
}

// The arena stays only as a benchmark level, and its reports say so.
TEST(HeadlessPlay, TheBenchmarkArenaIsNamedInItsReport) {
    MatchRunOptions options;
    options.world = MatchWorld::BenchmarkArena;
    options.mode = GameMode::Battle;
    options.seed = 3;
    options.obstacles = 300;
    PlayerPrefs::Open(PrefsStore::MEMORY);
    MatchReport report = RunHeadlessMatch(options);
    // Closed ahead of the assertions, because a failed ASSERT leaves the test function at once.
    PlayerPrefs::Close();
    ASSERT_TRUE(report.finished);
    EXPECT_EQ(report.objectsAtStart, 300);
    EXPECT_NE(MatchReportJson(report).find("\"world\": \"Benchmark arena\""), std::string::npos);
}

TEST(HeadlessPlay, TheFirstProgressLineComesBeforeTheClockStarts) {
    MatchRunOptions options;
    options.mode = GameMode::Single;
    std::vector<std::string> lines;
    options.progress = [&](const std::string& line) { lines.push_back(line); };
    // The run is cut off after a few game seconds, as the test needs just the first progress lines
    // and ignores the returned report.
    options.maxGameSeconds = 4.0f;
    PlayerPrefs::Open(PrefsStore::MEMORY);
    RunHeadlessMatch(options);
    PlayerPrefs::Close();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find("clock not started"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("0:00"), std::string::npos) << lines[0];
    // The searched text fits readings from 1:50 to 1:59, so the check does not depend on the exact
    // second of the last line.
    EXPECT_NE(lines.back().find("clock 1:5"), std::string::npos) << lines.back();
}

// Over many seeds in both modes: every object a hole claims is counted once by a sensor or given
// back to play (or is still on its way down when the match ends); none falls for ever. The report's
// holes are what the final leaderboard shows.
TEST(HeadlessPlay, OverTwentySeedsEverySwallowIsCountedOnceOrGivenBack) {
    for (GameMode mode : {GameMode::Battle, GameMode::Single}) {
        for (unsigned seed = 1; seed <= 20; seed++) {
            // Adds the mode and seed to a failure message, which is what is needed to replay that
            // one match.
            SCOPED_TRACE(::testing::Message() << (mode == GameMode::Battle ? "battle" : "single") << " seed " << seed);
            MatchRunOptions options;
            options.mode = mode;
            options.seed = seed;
            PlayerPrefs::Open(PrefsStore::MEMORY);
            MatchReport report = RunHeadlessMatch(options);
            PlayerPrefs::Close();
            ASSERT_TRUE(report.finished);
            const SwallowCounts& n = report.swallows;
            EXPECT_GT(n.counted, 0);
            EXPECT_EQ(n.lost, 0);
            EXPECT_EQ(n.countedTwice, 0);
            // The claimed objects must add up: 50 claimed could be 45 counted, 3 returned and 2 in
            // transit. Lost objects stay in the sum, so a loss fails its own check above and
            // leaves this one to find objects missing from the books.
            EXPECT_EQ(n.counted + n.returned + n.inTransit + n.lost, n.claimed);
            EXPECT_EQ(n.counted, report.objectsSwallowed) << "what left the town is what the sensors counted";
            if (mode != GameMode::Battle)
                continue;
            // A sorted copy, because the report lists holes by index while the leaderboard goes by
            // place.
            std::vector<HoleReport> byRank = report.holes;
            std::sort(byRank.begin(), byRank.end(),
                      [](const HoleReport& a, const HoleReport& b) { return a.rank < b.rank; });
            // Must stop the test on a mismatch, since the loop below indexes the leaderboard by
            // the number of holes.
            ASSERT_EQ(report.leaderboard.size(), byRank.size());
            for (size_t i = 0; i < byRank.size(); i++) {
                EXPECT_EQ(report.leaderboard[i].name, byRank[i].name) << "place " << i + 1;
                EXPECT_EQ(report.leaderboard[i].points, byRank[i].score) << "place " << i + 1;
            }
        }
    }
}

// Follows one Single match through its stages: points brought to the fortress, the robot fight and
// the payout. The fight may go either way, so the test accepts both outcomes and checks the one
// that came against its own payout rules.
TEST(HeadlessPlay, ASingleMatchBuildsTheFortressAndFightsTheRobotToTheEnd) {
    MatchRunOptions options;
    options.mode = GameMode::Single;
    options.seed = 2;
    PlayerPrefs::Open(PrefsStore::MEMORY);
    MatchReport report = RunHeadlessMatch(options);
    PlayerPrefs::Close();
    ASSERT_TRUE(report.finished);
    ASSERT_EQ(report.holes.size(), 1u);
    // Both halves of the clock (90 s) come before the robot even lands.
    EXPECT_GT(report.gameSeconds, 92);
    // The single part is optional and is dereferenced on the next line, so its absence has to end
    // the test here.
    ASSERT_TRUE(report.single.has_value());
    const SingleReport& single = *report.single;
    EXPECT_GT(single.pointsToFortress, 0) << "the autopilot carries its points to the fortress";
    EXPECT_GT(single.fortressLevel, 0);
    EXPECT_EQ(single.robotLevel, 1) << "a fresh saved state meets the first robot";
    // Zero or more is taken as the sign that the fight began; a negative value stops the test
    // before the outcome is judged.
    ASSERT_GE(single.robotHealthAtFight, 0) << "the final fight began";
    EXPECT_TRUE(single.outcome == "won" || single.outcome == "lost") << single.outcome;
    EXPECT_TRUE(report.result.paid);
    if (single.outcome == "won") {
        EXPECT_EQ(single.gemsPaid, 3);
        EXPECT_EQ(single.robotHealthAtEnd, 0);
        EXPECT_GT(report.result.reward, 0) << "a defeated robot pays in full";
        EXPECT_EQ(report.result.gemsAfter, report.result.gemsBefore + 3);
    } else {
        // A lost fight still counts as paid, but it brings no gems and leaves the robot with
        // health.
        EXPECT_EQ(single.gemsPaid, 0);
        EXPECT_GT(single.robotHealthAtEnd, 0);
    }
    std::string json = MatchReportJson(report);
    EXPECT_NE(json.find("\"mode\": \"single\""), std::string::npos);
    EXPECT_NE(json.find("\"outcome\": \"" + single.outcome + "\""), std::string::npos);
    // The first run has changed the saved state, and the robot's level and the balances depend on
    // it, so the replay needs a new store to give the same text.
    PlayerPrefs::Open(PrefsStore::MEMORY);
    EXPECT_EQ(MatchReportJson(RunHeadlessMatch(options)), json) << "the same seed plays the same match";
    PlayerPrefs::Close();
}

// The new-player profile meets the robot level asked for; its slips come from the seed, so a seed
// repeats its match too, and the player's saved robot level is given back.
TEST(HeadlessPlay, ANewPlayerMeetsTheRobotAskedForAndTheSavedLevelStays) {
    MatchRunOptions options;
    options.mode = GameMode::Single;
    options.seed = 5;
    options.profile = AutopilotProfile::NewPlayer();
    options.robotLevel = 3;
    PlayerPrefs::Open(PrefsStore::MEMORY);
    DataGame::SetRobotLevel(7);
    MatchReport report = RunHeadlessMatch(options);
    EXPECT_EQ(DataGame::GetRobotLevel(), 7) << "the saved level is the player's";
    PlayerPrefs::Close();
    ASSERT_TRUE(report.finished);
    ASSERT_TRUE(report.single.has_value());
    EXPECT_EQ(report.single->robotLevel, 3);
    std::string json = MatchReportJson(report);
    EXPECT_NE(json.find("\"profile\": \"newPlayer\""), std::string::npos);
    PlayerPrefs::Open(PrefsStore::MEMORY);
    EXPECT_EQ(MatchReportJson(RunHeadlessMatch(options)), json) << "the same seed plays the same match";
    options.profile = AutopilotProfile::Expert();
    EXPECT_NE(MatchReportJson(RunHeadlessMatch(options)), json);
    PlayerPrefs::Close();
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
    // A file instead of the memory store, so that the balance outlives Close and the second match
    // can find it.
    PlayerPrefs::Open(file);
    MatchReport first = RunHeadlessMatch(options);
    PlayerPrefs::Close();
    ASSERT_TRUE(first.result.paid);
    EXPECT_EQ(first.result.coinsBefore, 0);
    EXPECT_GE(first.result.coinsAfter, 200) << "every rank pays";

    // Mode and obstacles carry over from the first match; just the seed and the bonus change.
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
    // The expected payout is rounded to the nearest whole coin, not cut off: a reward of 250 at a
    // multiplier of 2.5 pays 625.
    EXPECT_EQ(second.result.coinsPaid,
              static_cast<int>(std::nearbyint(second.result.multiplier * static_cast<float>(second.result.reward))));

    // Opens the file directly, past PlayerPrefs and after its Close, so the values checked are
    // those that reached the file.
    PrefsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("COIN"), second.result.coinsAfter);
    EXPECT_EQ(reopened.GetInt("HOLE_BUY_0"), 1) << "the level's DataGame wrote the first-start keys";
}
