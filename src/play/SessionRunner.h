#pragma once

#include "play/HomeAutopilot.h"
#include "services/types/GameMode.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The whole loop a player plays, headless: scene 0's loader, the home screen (the autopilot buys
// upgrades and presses Play), the loading overlay, the match in the selected world's level with the
// autopilot at the wheel, the result's payout, and home again; `matches` times, on the saved state
// that is current.
struct SessionOptions {
    int matches = 1;
    std::optional<GameMode> mode; // turn the carousel to this mode first (else the saved mode)
    std::optional<int> world;     // play every match on this shop world (else the saved one, which stays)
    unsigned seed = 1;            // match i plays with seed + i
    bool takeBonus = false;
    float maxGameSecondsPerMatch = 600.0f;
    std::function<void(const std::string&)> progress; // one line per phase
};

struct SessionMatch {
    int index = 0;
    std::string mode;
    std::string scene;
    HomeVisit home;
    int startScore = 0;      // the player's points at the start (the size level's points)
    float startSpeed = 0.0f; // the player's speed at the start (base speed x saved factor)
    float speedFactor = 1.0f;
    float powerFactor = 1.0f;
    bool finished = false; // the result paid
    int gameSeconds = 0;
    int score = 0;
    int rank = 0;
    int reward = 0;
    int coinsPaid = 0;
    bool bonus = false;
    int coinsAfter = 0;
};

struct SessionReport {
    int matchesAsked = 0;
    bool reachedHome = false; // scene 0 handed over to the home screen
    std::vector<SessionMatch> matches;
    int coinsAtStart = 0;
    int coinsAtEnd = 0;
    double wallSeconds = 0.0; // not in the JSON
};

SessionReport RunHeadlessSession(const SessionOptions& options);
std::string SessionReportJson(const SessionReport& report);
