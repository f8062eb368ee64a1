#pragma once

#include <chrono>
#include <optional>

// Holds the main loop to Application::targetFrameRate by sleeping off the rest of each frame, so that a
// screen with little to draw costs little. When the window's swap waits for the display (vertical
// sync), the swap paces the loop and nothing sleeps; but a sync that is refused, or accepted and not
// kept (frames arriving faster than the target), is treated as off.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Called when a frame has been drawn at `now`; gives the time to sleep until before the next, or
    // nothing to go on at once. `vsync`: whether the swap is believed to wait for the display.
    std::optional<Clock::time_point> After(Clock::time_point now, int targetFrameRate, bool vsync);
    // Whether the last frames came faster than the target despite vertical sync.
    bool SyncIgnored() const { return syncIgnored; }

private:
    std::optional<Clock::time_point> lastFrame;
    std::optional<Clock::time_point> deadline;
    double meanInterval = 0.0; // seconds between frames, smoothed
    bool syncIgnored = false;
};
