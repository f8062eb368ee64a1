#pragma once

#include "play/AutopilotProfile.h"
#include "play/MatchReport.h"
#include "play/MatchWorld.h"
#include "services/types/GameMode.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    AutopilotProfile profile;      // how well the autopilot plays
    int robotLevel = 0;            // Single: the robot met (0 = the saved level; the saved one is given back)
    bool recordScores = false;     // the report keeps every hole's score at each game second
    float maxGameSeconds = 600.0f; // a match that never ends stops here (counted unscaled, so a frozen one stops too)
    int maxFrames = 0;             // stop after this many frames (0 = no limit)
    // Called once per game second with a progress line.
    std::function<void(const std::string&)> progress;
};

MatchReport RunHeadlessMatch(const MatchRunOptions& options);
