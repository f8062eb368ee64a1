#pragma once

#include "services/types/GameMode.h"

#include <optional>
#include <string>
#include <vector>

// One hole as the match ended: what the final leaderboard and the result dialog both show.
struct HoleStanding {
    int holeIndex = 0;
    std::string name;
    std::string colorHex; // six hexadecimal digits
    int score = 0;
    int kills = 0;
    int rank = 1;
};

// The end of a match, taken once when it ends, so that every screen reads the same numbers even
// while the holes left on the ground go on moving behind the dialog.
struct MatchResult {
    GameMode mode = GameMode::Single;
    // Seconds left on the clock: 0 or less when it ran out.
    int curTime = 0;
    // Battle: every hole, best first. Single: the player's hole alone.
    std::vector<HoleStanding> standings;
    HoleStanding player;
    // Battle: the hole that swallowed the player's, if one did.
    std::optional<HoleStanding> eatenBy;
    // Single: the robot's health when the fight ended. Equal values mean an untouched robot.
    float robotHealth = 1.0f;
    float robotMaxHealth = 1.0f;

    bool ClockRanOut() const { return curTime <= 0; }
};
