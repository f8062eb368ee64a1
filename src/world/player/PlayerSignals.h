#pragma once

#include "engine/core/Signal.h"

#include <string>

class PlayerController;

// What the player's hole tells the screens above it. The screens subscribe before the hole is
// spawned, so the signals belong to the class, not to one hole.
struct PlayerSignals {
    // First frame: the HUD hands over its joystick and text pools.
    Signal<PlayerController&> started;
    // Single mode: the points carried to the fortress changed.
    Signal<int, bool> pointsLabel;
    // Single mode: enough points are carried to be shown the way to the fortress.
    Signal<> tutorArrowDue;
    // The joystick rests during play (every physics step).
    Signal<> stickIdle;
    // The joystick is pushed (every physics step, after the network check).
    Signal<> stickPushed;
    // The player's hole ate a rival (its name).
    Signal<const std::string&> ateRival;
    // The joystick was pushed without a network.
    Signal<> networkMissing;
};
