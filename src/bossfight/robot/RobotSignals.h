#pragma once

#include "engine/core/Signal.h"

class RobotController;

// What the robot tells the match and the HUD above it. They subscribe before a robot exists, so
// the signals belong to the class.
struct RobotSignals {
    // The robot was created: the HUD hands it its health panel.
    Signal<RobotController&> created;
    // It has landed and stands still: the arrival sequence may run.
    Signal<> arrived;
    // It starts walking at the fortress: the fortress fires.
    Signal<> walking;
    // Its lightning strikes the fortress.
    Signal<> lightningStruck;
    // It is close enough to kick the hole: the weapon buttons go.
    Signal<> kicking;
    // The kick has landed: the player has lost.
    Signal<> holeReached;
    // It has fallen and pays the player (gems).
    Signal<int> gemsPaid;
    // The fight is over: whether the robot was defeated (else the hole was kicked).
    Signal<bool> endGame;
};
