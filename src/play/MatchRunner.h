#pragma once

#include "play/SingleReport.h"
#include "play/SwallowLedger.h"
#include "services/types/GameMode.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where a headless match is played: one of the worlds players play, or the generated arena, kept
// only as a benchmark level.
enum class MatchWorld { City, BenchmarkArena, Pirate, ScifiCity };
const char* MatchWorldName(MatchWorld world);
// The level of the shop's world number (0 City, 1 Pirate, 2 ScifiCity; any other number the City).
MatchWorld MatchWorldOf(int shopWorld);

// One whole match played headless, as fast as the machine allows, up to the result's payout. It
// uses the player-preferences store that is current, so the balances it pays last when that store
// is a file.
// A world's level is played as if chosen in the shop (its build models are pooled), and the saved
// choice is given back afterwards.
struct MatchRunOptions {
    MatchWorld world = MatchWorld::City;
    GameMode mode = GameMode::Battle;
    unsigned seed = 1;
    int obstacles = 1200; // the benchmark arena only; the City brings its own
    bool autoplay = true;
    bool takeBonus = false;        // the autopilot takes the result's rewarded bonus, not the plain reward
    float maxGameSeconds = 600.0f; // a match that never ends stops here (counted unscaled, so a frozen one stops too)
    int maxFrames = 0;             // stop after this many frames (0 = no limit)
    // Called once per game second with a progress line.
    std::function<void(const std::string&)> progress;
};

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
    int frames = 0;                     // frames stepped, the first included
    double wallSeconds = 0.0;           // not part of the JSON report: it differs from run to run
};

MatchReport RunHeadlessMatch(const MatchRunOptions& options);
// The report as JSON text (everything but the wall time, so the same seed gives the same text).
std::string MatchReportJson(const MatchReport& report);
