#pragma once

#include <chrono>
#include <cstdint>

// What carries over from one match to the next while the game runs: the fortress's fire (it grows
// with the fortress's levels and is kept for the next robot), the close of the last full-screen ad
// (interstitials are capped from it) and how far the server's clock is from the device's. It is not
// saved: a new start of the game begins from Reset, as the headless runner does before each match
// and the test harness before each test.
class SessionContext {
public:
    static constexpr int START_DAMAGE_PER_SECOND = 100;
    static constexpr int START_WEAPONS_PER_SHOT = 2;

    // The fortress's damage per second and the projectiles of each of its shots.
    int damagePerSecond = START_DAMAGE_PER_SECOND;
    int weaponsPerShot = START_WEAPONS_PER_SHOT;
    // The last close of an interstitial or rewarded video; the first interstitial is never held back.
    std::chrono::system_clock::time_point lastAdShown = std::chrono::system_clock::time_point::min();
    // Server seconds minus device seconds, from the last time a server reported its clock.
    int64_t serverClockOffset = 0;

    // The running game's session.
    static SessionContext& Current();
    // Back to a fresh start's values.
    static void Reset();
};
