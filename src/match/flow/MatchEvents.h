#pragma once

#include "engine/core/Signal.h"
#include "services/types/GameMode.h"

// What the match tells the screens above it, in the order a match meets them. Handlers run at
// once, inside the match's own call, so the screens change within the same frame.
struct MatchEvents {
    // The holes are placed for the mode: the screens set themselves up for it.
    Signal<GameMode> spawned;
    // The camera has glided in: the player may steer.
    Signal<GameMode> ready;
    // The clock showed a new second (seconds left).
    Signal<int> clockTicked;
    // Seconds until half time, in the last five before it.
    Signal<float> halfTimeNear;
    // The clock stopped for the half-time break.
    Signal<> halfTime;
    // Battle's clock ran out the first time: the bonus time may still be bought.
    Signal<> timeOut;
    // The clock has stopped for good or for a break: nobody steers.
    Signal<> clockStopped;
    // The match is over; in Battle the holes have their final ranks.
    Signal<> over;
    // Battle: a score changed and the holes have been ranked again.
    Signal<> ranksChanged;
    // The carried points label: its value, and whether it shows.
    Signal<int, bool> pointsLabel;
    // Single: the robot's banner comes (14 s before it) and goes (once it has arrived).
    Signal<bool> robotNear;
    // Single: seconds until the robot arrives.
    Signal<int> robotClockTicked;
    // Single: the robot lands in three seconds.
    Signal<> robotComing;
    // Single's robot phase and final fight: the arrival hint, the fortress panel, the fight's
    // hints (the hold-to-fire banner and the tapping hand) and its weapon buttons.
    Signal<bool> robotArrivedHint;
    Signal<bool> fortressPanel;
    Signal<bool> fightHint;
    Signal<bool> clickHint;
    Signal<bool> weaponButtons;
    // The buttons above this weapon index stay hidden in this fight.
    Signal<int> weaponsOffered;
    // A weapon's shots left (button index, count), and a weapon whose shots are spent.
    Signal<int, int> weaponCount;
    Signal<int> weaponSpent;
    // Single: the camera turns to the fortress firing at the walking robot, and back.
    Signal<bool> fortressFireShown;
    // Single: the final fight began with these points still carried, never brought to the fortress.
    Signal<int> pointsLost;
};
