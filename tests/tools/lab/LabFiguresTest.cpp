/*
 * Checks the lab's planning, statistics and row formats on values held in memory, without playing
 * a match. Argument lists go through LabPlan::Parse and come out as jobs or as errors. Hand-made
 * rows go through Summarize to figures per cell and on to the text tables, or through LabCsv and
 * the Encode and Decode pair. The two row helpers fill only what the summary tests need, and a
 * test sets further fields itself. The tests share no state, so their order does not matter.
 */
#include "LabFiles.h"
#include "LabPlan.h"
#include "LabSummary.h"

#include <gtest/gtest.h>

namespace {

LabRow Battle(const std::string& profile, int rank, bool eaten, int score, std::vector<int> rivals) {
    LabRow r;
    r.job = LabJob{"city", "battle", profile, 0, 1, false};
    r.finished = true;
    r.rank = rank;
    r.eaten = eaten;
    r.score = score;
    r.rivalScores = std::move(rivals);
    // Being eaten goes before the rank, so a row with rank 1 and `eaten` set would still read
    // "eaten"; otherwise rank 1 reads "won" and a lower place "placed".
    r.outcome = eaten ? "eaten" : rank == 1 ? "won" : "placed";
    return r;
}

// The level goes into the job, so rows of levels 1 and 5 land in separate cells. The rank stays 1
// in a won and in a lost match, so the outcome text alone must decide the win share.
LabRow Single(int level, const std::string& outcome, int fortress) {
    LabRow r;
    r.job = LabJob{"city", "single", "newPlayer", level, 1, false};
    r.finished = true;
    r.rank = 1;
    r.outcome = outcome;
    r.fortressLevel = fortress;
    return r;
}

} // namespace

TEST(LabPlan, EveryCellPlaysTheSameSeedsAndSingleCellsPerRobotLevel) {
    std::vector<std::string> errors;
    LabPlan plan = LabPlan::Parse({"--worlds", "city,pirate", "--modes", "battle,single", "--profiles", "newPlayer",
                                   "--robot-levels", "1,5", "--matches", "3", "--first-seed", "10"},
                                  errors);
    // The message is evaluated only when the assertion fails, that is when the list holds an
    // error, so front() never meets an empty list here.
    ASSERT_TRUE(errors.empty()) << errors.front();
    std::vector<LabJob> jobs = plan.Jobs();
    // Per world: one Battle cell and two Single cells (robot levels 1 and 5), three seeds each.
    ASSERT_EQ(jobs.size(), 2u * 3u * 3u);
    std::map<std::string, std::vector<unsigned>> seeds;
    int samples = 0;
    for (const LabJob& j : jobs) {
        seeds[CellName(j)].push_back(j.seed);
        // Adding the flag counts the sample matches, 1 for a job that is one and 0 for the rest.
        samples += j.sample;
        // Robot level 0 stands for "no robot level": Battle jobs must carry it and Single jobs
        // must not.
        EXPECT_EQ(j.robotLevel == 0, j.mode == "battle") << CellName(j);
    }
    EXPECT_EQ(seeds.size(), 6u);
    // Comparing whole vectors checks the order too: the first seed is 10 and three matches follow
    // on as 10, 11, 12 in each cell.
    for (const auto& [cell, list] : seeds)
        EXPECT_EQ(list, (std::vector<unsigned>{10, 11, 12})) << cell;
    EXPECT_EQ(samples, 6) << "one sample match per cell";
}

TEST(LabPlan, MistakesAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--worlds", "moon"}, "--worlds: 'moon' is not one of city, pirate, scifi"},
        {{"--profiles", "expert,pro"}, "--profiles: 'pro' is not one of expert, newPlayer"},
        {{"--robot-levels", "1,x"}, "--robot-levels: 'x' is not a level from 1 to 1000"},
        {{"--matches", "0"}, "--matches takes a whole number from 1 to 100000, not '0'"},
        {{"--jobs", "-2"}, "--jobs takes a whole number from 1 to 1024, not '-2'"},
        {{"--modes"}, "--modes needs a value"},
        {{"--fast", "1"}, "unknown option '--fast'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        LabPlan::Parse(c.args, errors);
        // ASSERT rather than EXPECT, because front() on an empty list in the next check would be
        // undefined.
        ASSERT_FALSE(errors.empty()) << c.message;
        EXPECT_EQ(errors.front(), c.message);
    }
}

TEST(LabSummary, SharesAndMediansPerCell) {
    std::vector<LabRow> rows = {
        Battle("newPlayer", 1, false, 500, {100, 200, 300, 50, 60, 70, 80, 90}),
        Battle("newPlayer", 4, false, 200, {900, 300, 100, 50, 60, 70, 80, 90}),
        Battle("newPlayer", 8, true, 30, {1000, 300, 100, 50, 60, 70, 80, 90}),
        Battle("newPlayer", 5, false, 90, {400, 300, 100, 50, 60, 70, 80, 90}),
        Single(1, "won", 4),
        Single(1, "lost", 2),
        Single(1, "won", 3),
        Single(5, "unfinished", 1),
    };
    std::vector<CellStats> cells = Summarize(rows);
    ASSERT_EQ(cells.size(), 3u);
    const CellStats& battle = cells[0];
    EXPECT_EQ(battle.matches, 4);
    EXPECT_DOUBLE_EQ(battle.won, 0.25);
    EXPECT_DOUBLE_EQ(battle.topHalf, 0.5) << "ranks 1 and 4 of nine";
    EXPECT_DOUBLE_EQ(battle.eaten, 0.25);
    // 900 > 2 x 300 and 1000 > 2 x 300 run away; 300 (behind the player's 500) and 400 vs 300 do not.
    EXPECT_DOUBLE_EQ(battle.runAway, 0.5);
    // With an even number of rows the median is the mean of the middle two: the scores 30, 90,
    // 200, 500 give (90 + 200) / 2 = 145.
    EXPECT_DOUBLE_EQ(battle.medianScore, 145.0);
    // The best rival of each match is taken first and the median after that: 300, 400, 900, 1000
    // give (400 + 900) / 2 = 650.
    EXPECT_DOUBLE_EQ(battle.medianTopRival, 650.0);
    // Entry i counts the matches that ended at rank i + 1, so ranks 1, 4, 5 and 8 fill entries 0,
    // 3, 4 and 7.
    EXPECT_EQ(battle.ranks, (std::vector<int>{1, 0, 0, 1, 1, 0, 0, 1, 0}));
    EXPECT_DOUBLE_EQ(cells[1].won, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(cells[1].medianFortressLevel, 3.0);
    EXPECT_EQ(cells[1].unfinished, 0);
    EXPECT_EQ(cells[2].unfinished, 1) << "a fight that did not end";

    std::string tables = SummaryTables(cells);
    // The tables round shares to whole percents, so 0.25 shows as 25 % and the 2 / 3 of the Single
    // cell below as 67 %.
    EXPECT_NE(tables.find("| city | newPlayer | 4 | 25 % | 50 % | 25 % | 145 | 650 |"), std::string::npos) << tables;
    EXPECT_NE(tables.find("| city | newPlayer | 1 | 3 | 67 % | 3.0 |"), std::string::npos) << tables;
    EXPECT_NE(tables.find("city single newPlayer L5: 1 of 1 matches did not finish"), std::string::npos) << tables;
}

TEST(LabFiles, TheCsvQuotesNamesAndJoinsTheRivals) {
    LabRow r = Battle("expert", 9, true, 12, {5, 6, 7, 8, 9, 10, 11, 12});
    // Holds both a comma and quotes, the characters that would break a plain CSV cell: the cell
    // must be wrapped in quotes and its inner quotes doubled.
    r.eatenBy = "Nico, \"the\" Great";
    r.eatenByHole = 3;
    std::string csv = LabCsv({r});
    std::string line = csv.substr(csv.find('\n') + 1);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), LAB_CSV_HEADER);
    EXPECT_EQ(line, "1,city,battle,expert,0,1,eaten,9,12,1,\"Nico, \"\"the\"\" Great\",3,0,0,12,0,5;6;7;8;9;10;11;12,"
                    "-1,-1,-1,-1,0.00\n");
}

TEST(LabFiles, TheRowCrossesThePipeWhole) {
    LabRow r = Battle("newPlayer", 3, false, 77, {1, 2, 3});
    r.scoresBySecond = {{0, 0, 0, 0}, {5, 1, 2, 3}};
    r.cpuSeconds = 1.5;
    LabRow back;
    std::string error;
    ASSERT_TRUE(LabRow::Decode(r.Encode(), back, error)) << error;
    // Comparing the two encodings covers whatever Encode writes, nested per-second scores
    // included, without listing the fields here.
    EXPECT_EQ(back.Encode(), r.Encode());
    // Valid JSON of the wrong shape, a number where the job belongs, must be refused with a reason
    // and not decoded halfway.
    EXPECT_FALSE(LabRow::Decode("{\"job\": 3}", back, error));
    EXPECT_FALSE(error.empty());
}
