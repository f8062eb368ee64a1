#include "engine/core/FramePacer.h"

std::optional<FramePacer::Clock::time_point> FramePacer::After(Clock::time_point now, int targetFrameRate, bool vsync) {
    if (lastFrame) {
        double interval = std::chrono::duration<double>(now - *lastFrame).count();
        meanInterval = meanInterval <= 0.0 ? interval : meanInterval * 0.9 + interval * 0.1;
    }
    lastFrame = now;
    if (targetFrameRate <= 0) {
        deadline.reset();
        return std::nullopt;
    }
    auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
    // A sync that holds the loop brings frames at about the display's rate; much faster means it is not.
    double seconds = 1.0 / targetFrameRate;
    // Once seen, for good: pacing brings the frames back to the target, which would hide it again.
    syncIgnored = syncIgnored || (vsync && meanInterval > 0.0 && meanInterval < seconds * 0.8);
    if (vsync && !syncIgnored) {
        deadline.reset();
        return std::nullopt;
    }
    // Frames are due at whole budgets one after the other, so that sleeping's overshoot does not add
    // up; a frame that ran late starts the count again from its end instead of hurrying the next ones.
    if (!deadline || now >= *deadline + budget) {
        deadline = now;
        return std::nullopt;
    }
    *deadline += budget;
    return deadline;
}
