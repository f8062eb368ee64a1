/*
 * Runs frames back to back on the calling thread, sleeping only when the pacer names a time; the
 * frame that says stop skips pacing, and done runs before the return.
 */
#include "engine/platform/FrameLoop.h"

#include "engine/core/FramePacer.h"
#include "engine/core/Screen.h"

#include <chrono>
#include <thread>

void RunFrameLoop(std::function<FrameOutcome()> frame, std::function<void()> done) {
    FramePacer pacer;
    for (;;) {
        FrameOutcome outcome = frame();
        if (!outcome.keepGoing)
            break;
        if (auto until =
                pacer.After(std::chrono::steady_clock::now(), Application::targetFrameRate, outcome.waitedForDisplay))
            std::this_thread::sleep_until(*until);
    }
    done();
}
