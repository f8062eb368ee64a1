/*
 * Builds sequences out of tweens, intervals, callbacks and other sequences, then checks the
 * timeline they form. Append places a part at the end, Join beside the last appended one and
 * Insert at a given time; once added, a part is driven and ended by its sequence. The tests step
 * to known times and compare values, or collect callback names in a vector to check their order.
 */
#include "TweenHarness.h"

#include <string>
#include <vector>

namespace {

// The timeline is x from 0 to 1 s, scale from 0 to 0.5 s, a gap until 1.5 s and z until 2 s. The
// checks fall at 0.5, 1.5, 1.75 and 2.05 s.
TEST(TweenSequence, AppendedTweensPlayOneAfterAnotherAndJoinsRunAlongside) {
    TweenHarness h;
    Transform* t = h.Make();
    SequenceHandle seq = Tween::Sequence()
                             .Append(Tween::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear))
                             .Join(Tween::Scale(t, 3.0f, 0.5f).SetEase(Ease::Linear))
                             .AppendInterval(0.5f)
                             .Append(Tween::MoveZ(t, -4.0f, 0.5f).SetEase(Ease::Linear));
    h.Seconds(0.5f);
    EXPECT_NEAR(t->GetPosition().x, 5.0f, 1e-3f);
    EXPECT_EQ(t->GetLocalScale(), Vector3(3.0f)); // the joined half-second tween is done
    h.Seconds(1.0f);                              // through the interval
    EXPECT_EQ(t->GetPosition(), Vector3(10.0f, 0.0f, 0.0f));
    h.Seconds(0.25f);
    EXPECT_NEAR(t->GetPosition().z, -2.0f, 1e-3f);
    EXPECT_TRUE(seq.IsActive());
    h.Seconds(0.3f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(t->GetPosition(), Vector3(10.0f, 0.0f, -4.0f));
}

// The jump ends at 0.6 s, the move at 0.9 s and the scale at 0.93 s. A part's own OnComplete comes
// before a callback appended behind it, and "mid jump" fires by its time of 0.3 s although it was
// added last.
TEST(TweenSequence, CallbacksAndNestedCompletionsFireInTimelineOrder) {
    TweenHarness h;
    Transform* icon = h.Make();
    std::vector<std::string> order;
    // The name is copied into the returned callback because the parameter is gone by the time it
    // runs; the vector is captured by reference so that the callbacks share it.
    auto note = [&order](std::string what) { return [&order, what] { order.push_back(what); }; };
    Tween::Sequence()
        .AppendCallback(note("begin"))
        .Append(Tween::LocalJump(icon, {100.0f, 50.0f, 0.0f}, 100.0f, 2, 0.6f).OnComplete(note("jumped")))
        .AppendCallback(note("after jump"))
        .Append(Tween::Move(icon, {0.0f, 0.0f, 0.0f}, 0.3f).OnComplete(note("moved")))
        .Append(Tween::Scale(icon, 1.2f, 0.015f).SetLoops(2, LoopType::Yoyo))
        .InsertCallback(0.3f, note("mid jump"))
        .OnComplete(note("done"));
    h.Seconds(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"begin"}));
    h.Seconds(1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"begin", "mid jump", "jumped", "after jump", "moved", "done"}));
    EXPECT_EQ(icon->GetPosition(), Vector3(0.0f));
    EXPECT_EQ(icon->GetLocalScale(), Vector3(1.0f)); // the yoyo came back
}

// At 2.5 s round two is 0.5 s old. Restart replays from the first start, x 0, and gives 5; taking
// the start anew at 20 would give 15. Yoyo runs the timeline backwards from 20, which does give
// 15.
TEST(TweenSequence, LoopsRestartFromTheFirstStartOrPlayBackwards) {
    struct Case {
        LoopType type;
        float xAfterOneAndAQuarter; // loops of 2 s: a 1 s move to x 10, then a 1 s move to x 20
        float xAtEnd;
    };
    const Case cases[] = {{LoopType::Restart, 5.0f, 20.0f}, {LoopType::Yoyo, 15.0f, 0.0f}};
    for (const Case& c : cases) {
        TweenHarness h;
        Transform* t = h.Make();
        int rounds = 0;
        SequenceHandle seq = Tween::Sequence()
                                 .Append(Tween::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear))
                                 .Append(Tween::MoveX(t, 20.0f, 1.0f).SetEase(Ease::Linear))
                                 .SetLoops(2, c.type)
                                 .OnStepComplete([&] { rounds++; });
        h.Seconds(2.5f);
        EXPECT_NEAR(t->GetPosition().x, c.xAfterOneAndAQuarter, 1e-3f) << static_cast<int>(c.type);
        h.Seconds(1.6f);
        EXPECT_FALSE(seq.IsActive());
        EXPECT_EQ(t->GetPosition().x, c.xAtEnd);
        EXPECT_EQ(rounds, 2);
    }
}

// The delay belongs to the sequence, so at 1 s the part is 0.5 s in, at x 5. Killing the part by
// its handle is refused with a message, and killing by transform counts 0 although the part moves
// that transform.
TEST(TweenSequence, KillingTheSequenceStopsItsPartsAndPartsAnswerOnlyToIt) {
    TweenHarness h;
    Transform* t = h.Make();
    TweenHandle part = Tween::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    SequenceHandle seq = Tween::Sequence().Append(part).SetDelay(0.5f);
    h.Seconds(1.0f);
    part.Kill();
    EXPECT_TRUE(h.log.Contains("Tween: a tween inside a sequence is controlled by its sequence"));
    EXPECT_TRUE(part.IsActive());
    EXPECT_EQ(Tween::Kill(t), 0); // the sequence itself is not tied to the transform
    seq.Kill();
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(part.IsActive());
    // Kept so that the later comparison can show no further movement after the kill.
    float x = t->GetPosition().x;
    h.Seconds(1.0f);
    EXPECT_EQ(t->GetPosition().x, x);
    EXPECT_NEAR(x, 5.0f, 1e-3f);
}

// Killed midway through the first move, the sequence still passes through the rest in timeline
// order: the callback, the nested completion, its own completion and, last, OnKill. Parts that
// hadn't begun also reach their end values.
TEST(TweenSequence, KillWithCompletingPlaysEverythingLeftAtOnce) {
    TweenHarness h;
    Transform* t = h.Make();
    std::vector<std::string> order;
    SequenceHandle seq = Tween::Sequence()
                             .Append(Tween::MoveX(t, 10.0f, 1.0f))
                             .AppendCallback([&] { order.push_back("halfway"); })
                             .Append(Tween::Scale(t, 2.0f, 1.0f).OnComplete([&] { order.push_back("scaled"); }))
                             .OnComplete([&] { order.push_back("done"); })
                             .OnKill([&] { order.push_back("killed"); });
    h.Seconds(0.5f);
    seq.Kill(true);
    EXPECT_EQ(order, (std::vector<std::string>{"halfway", "scaled", "done", "killed"}));
    EXPECT_EQ(t->GetPosition().x, 10.0f);
    EXPECT_EQ(t->GetLocalScale(), Vector3(2.0f));
}

// Three refusals, each known by its message: a tween that has already run a frame, one that
// another sequence holds, and an addition to a sequence that has begun.
TEST(TweenSequence, RefusesWhatCannotBePlaced) {
    TweenHarness h;
    Transform* t = h.Make();
    TweenHandle running = Tween::MoveX(t, 1.0f, 1.0f);
    h.Step();
    SequenceHandle seq = Tween::Sequence().Append(running);
    EXPECT_TRUE(h.log.Contains("Sequence.Append: only a fresh tween that is in no sequence can be added"));
    TweenHandle fresh = Tween::MoveY(t, 1.0f, 1.0f);
    seq.Append(fresh);
    Tween::Sequence().Join(fresh);
    EXPECT_TRUE(h.log.Contains("Sequence.Join: only a fresh tween that is in no sequence can be added"));
    // One frame is enough to start the sequence and close it to additions.
    h.Step();
    seq.Append(Tween::MoveZ(t, 1.0f, 1.0f));
    EXPECT_TRUE(h.log.Contains("Sequence.Append: the sequence has already started"));
}

// Inner plays from 0.5 to 1.5 s of outer's time, y going up to 4 and back to 0, and the scale from
// 1.5 to 2 s. At 0.75 s the rise is half done, so y is 2; at 1.75 s the scale is 1.5 and x is 10 *
// 1.75 / 2 = 8.75.
TEST(TweenSequence, InsertedTweensAndNestedSequencesKeepTheirPlaces) {
    TweenHarness h;
    Transform* t = h.Make();
    SequenceHandle inner = Tween::Sequence()
                               .Append(Tween::MoveY(t, 4.0f, 0.5f).SetEase(Ease::Linear))
                               .Append(Tween::MoveY(t, 0.0f, 0.5f).SetEase(Ease::Linear));
    SequenceHandle outer = Tween::Sequence()
                               .Append(Tween::MoveX(t, 10.0f, 2.0f).SetEase(Ease::Linear))
                               .Insert(0.5f, inner)
                               .Insert(1.5f, Tween::Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear));
    h.Seconds(0.75f); // a quarter into the inner sequence's first half
    EXPECT_NEAR(t->GetPosition().y, 2.0f, 1e-3f);
    EXPECT_EQ(t->GetLocalScale(), Vector3(1.0f));
    h.Seconds(1.0f);
    EXPECT_EQ(t->GetPosition().y, 0.0f);
    EXPECT_NEAR(t->GetLocalScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(t->GetPosition().x, 8.75f, 1e-3f);
    h.Seconds(0.3f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(t->GetPosition(), Vector3(10.0f, 0.0f, 0.0f));
}

TEST(TweenSequence, RunsOnUnscaledTimeWhenAsked) {
    TweenHarness h;
    Transform* t = h.Make();
    Time::timeScale = 0.0f;
    bool done = false;
    // SetUpdate is set on the sequence alone, yet the nested move must follow it: with game time
    // stopped it would otherwise stay at 0.
    Tween::Sequence().Append(Tween::MoveX(t, 1.0f, 0.2f)).AppendCallback([&] { done = true; }).SetUpdate(true);
    h.Seconds(0.3f);
    Time::timeScale = 1.0f;
    EXPECT_TRUE(done);
    EXPECT_EQ(t->GetPosition().x, 1.0f);
}

} // namespace
