#pragma once

#include <chrono>
#include <optional>

// The one wall clock of the game: every reading of the date and time goes through it. Tests set it to
// any instant and move it, backwards too, the way a player can change the device's clock.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now() { return forced ? *forced : std::chrono::system_clock::now(); }
    // Stops the clock at `at`; nullopt gives the system clock back.
    static void Set(std::optional<TimePoint> at) { forced = at; }
    // Moves a set clock by `by` (negative goes back); on the system clock it sets the clock first.
    static void Advance(std::chrono::system_clock::duration by) { forced = Now() + by; }
    static bool IsSet() { return forced.has_value(); }

private:
    static inline std::optional<TimePoint> forced;
};
