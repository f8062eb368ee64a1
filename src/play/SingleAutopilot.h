#pragma once

#include "engine/core/Math.h"

#include <vector>

class CanvasManager;
class GameManager;
class PlayerController;

// The autopilot's Single-mode play: it carries the points to the fortress when they are enough for
// the fortress's next level or when the robot is near, waits inside until they are handed over,
// and in the final fight holds every offered weapon button until its shots are spent.
class SingleAutopilot {
public:
    static constexpr int POINTER_BASE = 100;

    // Whether the hole should be at the fortress now; `direction` is the way there (zero once inside
    // and handing over). A hole that is inside but hands nothing over (it was already there when it
    // began to carry points) drives out, to come in again.
    bool FortressWay(GameManager& gm, PlayerController& player, Vector3& direction);
    // Presses and releases the weapon buttons as a player's fingers would.
    void HoldWeapons(CanvasManager& canvas);
    int ButtonsHeld() const;

private:
    std::vector<bool> held;
    bool leaving = false;
};
