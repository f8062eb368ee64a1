#pragma once

#include "play/SingleReport.h"
#include "play/SwallowLedger.h"

#include <optional>
#include <string>
#include <vector>

struct HoleReport {
    int holeIndex = 0;
    std::string name;
    int score = 0;
    int sizeLevel = 0;
    int kills = 0;
    int rank = 0;
    bool eaten = false;
};

// One row of the final leaderboard as the result dialog shows it.
struct LeaderboardRow {
    std::string name;
    int points = 0;
};

// What the result dialog offered and paid, and the balances around it.
struct ResultReport {
    bool paid = false;
    int reward = 0;          // the plain reward offered
    bool bonus = false;      // taken through the rewarded video
    float multiplier = 1.0f; // the factor taken (1 for the plain reward)
    int coinsPaid = 0;
    int coinsBefore = 0;
    int coinsAfter = 0;
    int gemsBefore = 0;
    int gemsAfter = 0;
    std::string eatenBy; // Battle: the hole that swallowed the player's, or ""
};

struct MatchReport {
    std::string world;
    std::string mode;
    std::string profile; // how the autopilot played ("" without it)
    unsigned seed = 0;
    int gameSeconds = 0;
    bool finished = false; // the result dialog opened
    int objectsAtStart = 0;
    int objectsEntered = 0; // came into the town during the match (the traffic)
    int objectsSwallowed = 0;
    SwallowCounts swallows;
    std::vector<HoleReport> holes;
    std::vector<LeaderboardRow> leaderboard; // Battle: the final leaderboard, first place first
    ResultReport result;
    std::optional<SingleReport> single; // Single mode only
    // With `recordScores`: per game second, the scores by hole index (not part of the JSON report).
    std::vector<std::vector<int>> scoresBySecond;
    int frames = 0;           // frames stepped, the first included
    double wallSeconds = 0.0; // not part of the JSON report: it differs from run to run
};

// The report as JSON text (everything but the wall time, so the same seed gives the same text).
std::string MatchReportJson(const MatchReport& report);
