/*
 * Checks the game's sound clips as plain sample data, without playing them. The tests take their
 * clips from the one bank behind GameSounds() and judge them by level, by the jumps between
 * neighbouring frames and by how often the wave changes sign. The last test compares clips of the
 * bank with ones SoundEffects makes on the spot, then warms the bank and reads it all again.
 */
#include "content/sounds/SoundBank.h"
#include "content/sounds/SoundEffects.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Samples lie interleaved, two to a frame, so frame 3 on side 1 is sample 7. The caller keeps
// frame and side in range.
float Channel(const AudioClip& c, size_t frame, int side) {
    return c.Samples()[2 * frame + static_cast<size_t>(side)];
}

// Stands in for pitch: counts sign changes on side 0, with zero taken as positive, so 0.2, -0.1,
// 0, 0.3 gives 2. It is a total, not a rate, so length counts too.
int ZeroCrossings(const AudioClip& c) {
    int n = 0;
    for (size_t i = 1; i < c.GetFrames(); i++)
        n += (Channel(c, i - 1, 0) < 0.0f) != (Channel(c, i, 0) < 0.0f);
    return n;
}

// The largest step between neighbouring samples, as a measure of what a click would be.
float LargestStep(const AudioClip& c) {
    float step = 0.0f;
    for (size_t i = 1; i < c.GetFrames(); i++)
        for (int side = 0; side < 2; side++)
            step = std::max(step, std::fabs(Channel(c, i, side) - Channel(c, i - 1, side)));
    return step;
}
} // namespace

TEST(SoundBank, EveryClipIsAudibleFiniteAndUnclipped) {
    for (const auto& clip : GameSounds().All()) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->GetLength(), 0.05f) << clip->name;
        bool finite = true;
        for (float s : clip->Samples())
            finite = finite && std::isfinite(s);
        EXPECT_TRUE(finite) << clip->name;
        EXPECT_GT(clip->Peak(), 0.3f) << clip->name;
        EXPECT_LT(clip->Peak(), 0.99f) << clip->name;
        EXPECT_GT(clip->Rms(), 0.02f) << clip->name;
    }
}

TEST(SoundBank, OneShotsFadeInAndOutAndLoopsCrossTheirSeamSmoothly) {
    const SoundBank& s = GameSounds();
    for (const auto& clip : {s.pop, s.win, s.click, s.hit, s.eat}) {
        EXPECT_LT(std::fabs(Channel(*clip, 0, 0)), 0.01f) << clip->name << " starts from silence";
        EXPECT_LT(std::fabs(Channel(*clip, clip->GetFrames() - 1, 0)), 0.01f) << clip->name << " ends in silence";
    }
    for (const auto& loop : {s.homeMusic, s.matchMusic, s.carMove}) {
        // When a loop wraps, its last frame is followed by its first. LargestStep never measures
        // that jump, so it can serve as the yardstick for it.
        float seam = 0.0f;
        for (int side = 0; side < 2; side++)
            seam = std::max(seam, std::fabs(Channel(*loop, 0, side) - Channel(*loop, loop->GetFrames() - 1, side)));
        EXPECT_LE(seam, LargestStep(*loop) * 1.01f) << loop->name << ": the seam is no bigger than any other step";
        EXPECT_GT(loop->GetLength(), 1.9f) << loop->name;
    }
}

TEST(SoundBank, TheBiteRisesWithTheHoleSize) {
    const auto& bites = GameSounds().eatBySize;
    ASSERT_EQ(bites.size(), static_cast<size_t>(SoundBank::EAT_STEPS));
    for (size_t i = 1; i < bites.size(); i++)
        EXPECT_GT(ZeroCrossings(*bites[i]), ZeroCrossings(*bites[i - 1])) << "step " << i;
}

// The bank's clips are announced before they are made: each must come out exactly as the sound made
// straight away, at the length it announced, whether made here or by the warming thread.
TEST(SoundBank, DeferredClipsKeepTheirAnnouncedLengthAndAreTheSoundsMadeAtOnce) {
    const SoundBank& s = GameSounds();
    struct Case {
        std::shared_ptr<AudioClip> deferred, direct;
    };
    // Step 3 of the bites lies 3 * 1.5 = 4.5 semitones up, a factor of 2^0.375 or about 1.30.
    for (const Case& c : {Case{s.pop, SoundEffects::Pop()}, Case{s.carMove, SoundEffects::CarMove()},
                          Case{s.eatBySize[3], SoundEffects::Bite(std::pow(2.0f, 1.5f * 3.0f / 12.0f))}}) {
        // Read before Samples() is called here, so a length that changes with that call shows up
        // below.
        size_t announced = c.deferred->GetFrames();
        EXPECT_EQ(announced, c.direct->GetFrames()) << c.deferred->name;
        EXPECT_EQ(c.deferred->Samples(), c.direct->Samples()) << c.deferred->name;
        EXPECT_EQ(c.deferred->GetFrames(), announced) << c.deferred->name;
        EXPECT_TRUE(c.deferred->SamplesReady());
    }
    WarmGameSounds();
    for (const auto& clip : s.All())
        EXPECT_EQ(clip->Samples().size(), clip->GetFrames() * AudioClip::CHANNELS) << clip->name;
}
