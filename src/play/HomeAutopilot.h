#pragma once

#include "engine/core/Component.h"
#include "services/types/GameMode.h"

#include <optional>
#include <string>
#include <vector>

// What the home autopilot did on one visit of the home screen.
struct HomeVisit {
    int coinsBefore = 0;
    int coinsAfter = 0;
    int levelsBefore[3] = {0, 0, 0}; // size, speed, fortress power
    int levelsAfter[3] = {0, 0, 0};
    std::vector<std::string> bought; // upgrade type names, in order
    bool played = false;
};

// Plays the home screen for headless runs: turns the carousel to Single, where the upgrade panel
// shows, buys the cheapest affordable upgrade with coins as long as one is affordable, turns the
// carousel to the mode to play (the asked one, else the one saved on arrival) and presses Play. It presses the screen's
// own buttons, so it can do only what a player can.
class HomeAutopilot : public Component {
public:
    std::optional<GameMode> mode;
    HomeVisit* visit = nullptr;                  // filled in as it goes; owned by the caller
    static constexpr float PAUSE_SECONDS = 0.3f; // between presses, as a player's thumb would

    void Update() override;

private:
    void Record(int (&levels)[3]) const;
    bool started = false;
    bool pressedPlay = false;
    bool shopped = false;
    GameMode playMode = GameMode::Single;
    float wait = PAUSE_SECONDS;
};
