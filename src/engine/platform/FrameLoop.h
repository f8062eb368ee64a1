#pragma once

#include <functional>

// What one frame of the windowed game reports to the loop that drives it.
struct FrameOutcome {
    bool keepGoing = true;
    bool waitedForDisplay = false; // the swap waited for the display: no pacing needed
};

// Calls `frame` once per display frame until it says stop, then `done`. The desktop loops here and
// paces frames to Application::targetFrameRate; the browser hands each frame to its own animation
// loop and returns at once, so whatever `frame` uses must outlive this call (keep it on the heap).
void RunFrameLoop(std::function<FrameOutcome()> frame, std::function<void()> done);
