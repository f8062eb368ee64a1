#include "engine/core/FramePacer.h"

#include <gtest/gtest.h>

namespace {
using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

// Frames that each take `work` on a clock that only moves by what the loop does: the work, then the
// sleep the pacer asks for. Returns the mean time from one frame to the next.
milliseconds::rep MeanFrame(FramePacer& pacer, milliseconds work, int rate, bool vsync, int frames = 120) {
    Clock::time_point now{};
    Clock::time_point first{};
    for (int i = 0; i < frames; i++) {
        if (i == 20)
            first = now;
        now += work;
        if (auto until = pacer.After(now, rate, vsync)) {
            EXPECT_GT(*until, now) << "never sleeps into the past";
            now = *until;
        }
    }
    return std::chrono::duration_cast<milliseconds>(now - first).count() / (frames - 20);
}
} // namespace

// Without a sync that waits, a quick frame sleeps off the rest of its budget and a slow one does not wait.
TEST(FramePacer, HoldsTheTargetRateWithoutVerticalSync) {
    struct Case {
        int workMs;
        int rate;
        long expectedMs;
    };
    for (const Case& c : {Case{2, 60, 16}, Case{10, 30, 33}, Case{40, 60, 40}, Case{0, 60, 16}}) {
        SCOPED_TRACE(::testing::Message() << c.workMs << " ms at " << c.rate);
        FramePacer pacer;
        EXPECT_NEAR(MeanFrame(pacer, milliseconds(c.workMs), c.rate, false), c.expectedMs, 1);
    }
}

// No target rate: run free.
TEST(FramePacer, NoTargetMeansNoSleep) {
    FramePacer pacer;
    EXPECT_FALSE(pacer.After(Clock::time_point{} + milliseconds(5), -1, false));
    EXPECT_FALSE(pacer.After(Clock::time_point{} + milliseconds(6), 0, false));
}

// A sync that waits paces the loop by itself; one that is accepted but does not wait (frames far faster
// than the target) is found out and paced from then on.
TEST(FramePacer, AVerticalSyncThatDoesNotWaitIsPacedAnyway) {
    FramePacer kept;
    EXPECT_NEAR(MeanFrame(kept, milliseconds(16), 60, true), 16, 1) << "the display's own rate";
    EXPECT_FALSE(kept.SyncIgnored());

    FramePacer ignored;
    EXPECT_NEAR(MeanFrame(ignored, milliseconds(1), 60, true), 16, 1);
    EXPECT_TRUE(ignored.SyncIgnored());
}
