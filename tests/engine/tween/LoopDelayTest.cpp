/*
 * Checks where looping tweens stand during and after their rounds, and how delays and pauses shift
 * a tween in time. The tests step a harness to chosen moments and compare the position with a
 * hand-worked value, mostly with a linear ease so that the distance follows directly from the
 * time.
 */
#include "TweenHarness.h"

#include <vector>

namespace {

// Yoyo ends at the start after an even number of rounds and at the target after an odd one;
// Incremental adds 10 per round, giving 30 after three. The step callback also runs for the last
// round, so steps equals loops.
TEST(TweenLoops, RestartYoyoAndIncrementalEndWhereTheyShould) {
    struct Case {
        int loops;
        LoopType type;
        float end;
        int steps;
    };
    const Case cases[] = {{3, LoopType::Restart, 10.0f, 3},
                          {2, LoopType::Yoyo, 0.0f, 2},
                          {3, LoopType::Yoyo, 10.0f, 3},
                          {3, LoopType::Incremental, 30.0f, 3}};
    for (const Case& c : cases) {
        TweenHarness h;
        Transform* t = h.Make();
        int steps = 0, completions = 0;
        TweenHandle tween =
            Tween::MoveX(t, 10.0f, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { steps++; }).OnComplete([&] {
                completions++;
            });
        // Stops 0.1 s short of the end, then goes 0.1 s past it. For three loops that is 1.4 s and
        // 1.6 s around the end at 1.5 s.
        h.Seconds(0.5f * static_cast<float>(c.loops) - 0.1f);
        EXPECT_TRUE(tween.IsActive());
        h.Seconds(0.2f);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(t->GetPosition().x, c.end) << c.loops << " " << static_cast<int>(c.type);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completions, 1);
    }
}

// At 1.25 s both are a quarter into round two: Restart has gone from 0 to 2.5, Yoyo from 10 back
// to 7.5.
TEST(TweenLoops, RestartJumpsBackAndYoyoComesBack) {
    TweenHarness h;
    Transform* restart = h.Make();
    Transform* yoyo = h.Make();
    Tween::MoveX(restart, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    Tween::MoveX(yoyo, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    h.Seconds(1.25f);
    EXPECT_NEAR(restart->GetPosition().x, 2.5f, 1e-3f);
    EXPECT_NEAR(yoyo->GetPosition().x, 7.5f, 1e-3f);
}

TEST(TweenLoops, EndlessYoyoSwingsUntilKilled) {
    TweenHarness h;
    Transform* needle = h.Make();
    needle->SetEulerAngles({0.0f, 0.0f, -60.0f});
    bool completed = false;
    TweenHandle swing = Tween::Rotate(needle, {0.0f, 0.0f, 60.0f}, 0.5f)
                            .SetEase(Ease::Linear)
                            .SetLoops(-1, LoopType::Yoyo)
                            .OnComplete([&] { completed = true; });
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 600; i++) { // ten seconds
        h.Step();
        float z = needle->GetEulerAngles().z;
        // Maps angles from 180 up to negative ones, so 300 reads as -60 and the two ends of the
        // swing can be compared as low and high.
        float signedZ = z >= 180.0f ? z - 360.0f : z;
        low = std::min(low, signedZ);
        high = std::max(high, signedZ);
    }
    EXPECT_TRUE(swing.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_NEAR(low, -60.0f, 0.5f);
    EXPECT_NEAR(high, 60.0f, 0.5f);
    swing.Kill();
    EXPECT_FALSE(swing.IsActive());
    EXPECT_FALSE(completed);
}

// A delayed tween counts as playing before it moves. Its start is read after the delay, so half of
// the move from 4 to 10 gives 7; a start taken at creation would give 5.
TEST(TweenDelay, NothingMovesDuringTheDelayAndTheStartIsTakenAfterIt) {
    TweenHarness h;
    Transform* t = h.Make();
    bool started = false;
    TweenHandle move =
        Tween::MoveX(t, 10.0f, 0.5f).SetDelay(0.3f).SetEase(Ease::Linear).OnStart([&] { started = true; });
    h.Seconds(0.2f);
    EXPECT_EQ(t->GetPosition().x, 0.0f);
    EXPECT_FALSE(started);
    EXPECT_TRUE(move.IsPlaying());
    t->SetPosition({4.0f, 0.0f, 0.0f}); // placed elsewhere before the tween begins
    h.Seconds(0.35f);                   // 0.25 s into the move
    EXPECT_TRUE(started);
    EXPECT_NEAR(t->GetPosition().x, 7.0f, 1e-3f);
    h.Seconds(0.2f);
    EXPECT_TRUE(move.IsActive());
    h.Seconds(0.1f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(t->GetPosition().x, 10.0f);
}

// A paused tween stays active but isn't playing, and the paused second doesn't count: 0.5 s before
// and 0.25 s after it make 7.5.
TEST(TweenDelay, PauseHoldsTheTweenAndPlayResumesIt) {
    TweenHarness h;
    Transform* t = h.Make();
    TweenHandle move = Tween::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    h.Seconds(0.5f);
    move.Pause();
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_TRUE(move.IsActive());
    h.Seconds(1.0f);
    EXPECT_NEAR(t->GetPosition().x, 5.0f, 1e-3f);
    move.Play();
    h.Seconds(0.25f);
    EXPECT_NEAR(t->GetPosition().x, 7.5f, 1e-3f);
}

} // namespace
