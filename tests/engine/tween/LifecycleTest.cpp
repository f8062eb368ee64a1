/*
 * Plays tweens frame by frame on a headless engine and checks how they end: by running out, by a
 * kill, by losing their target, by a scene change or with no engine at all. Most tests share one
 * path: a TweenHarness makes transforms, tweens are started on them, Seconds() or Step() advances
 * the frames, and handles, positions and callback counters are then read. Callbacks capture locals
 * by reference, so those locals must outlive the frames that may fire them.
 */
#include "TweenHarness.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The callbacks read the position themselves, so the recorded strings prove that the end value was
// written before OnComplete ran. b ends first at 0.2 s; a and c both end at 0.5 s, where creation
// order decides.
TEST(TweenCompletion, CallbacksRunInTimeOrderThenCreationOrderAfterTheFinalValue) {
    TweenHarness h;
    std::vector<std::string> order;
    Transform* a = h.Make();
    Transform* b = h.Make();
    Transform* c = h.Make();
    Tween::MoveX(a, 1.0f, 0.5f).OnComplete([&] { order.push_back("a at " + std::to_string(a->GetPosition().x)); });
    Tween::MoveX(b, 2.0f, 0.2f).OnComplete([&] { order.push_back("b at " + std::to_string(b->GetPosition().x)); });
    Tween::MoveX(c, 3.0f, 0.5f).OnComplete([&] { order.push_back("c at " + std::to_string(c->GetPosition().x)); });
    h.Seconds(1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"b at 2.000000", "a at 1.000000", "c at 3.000000"}));
}

// The follow-up tween is made while the first one's completion is still being handled. Nine frames
// cover the 0.1 s growth and part of the shrink, so the scale is still above 1; nine more finish
// it.
TEST(TweenCompletion, ACallbackMayChainTheNextTweenOnTheSameObject) {
    TweenHarness h;
    Transform* fortress = h.Make();
    bool pulsed = false;
    TweenHandle shrink;
    Tween::Scale(fortress, 1.1f, 0.1f).OnComplete([&] {
        shrink = Tween::Scale(fortress, 1.0f, 0.1f).OnComplete([&] { pulsed = true; });
    });
    h.Seconds(0.15f);
    EXPECT_TRUE(shrink.IsActive());
    EXPECT_GT(fortress->GetLocalScale().x, 1.0f);
    h.Seconds(0.15f);
    EXPECT_TRUE(pulsed);
    EXPECT_EQ(fortress->GetLocalScale(), Vector3(1.0f));
}

// The 0.1 s delay is about six frames without an OnUpdate call, followed by about six with one.
// Counting the delay frames as well would give about twelve entries and break the upper bound.
TEST(TweenCompletion, UpdateCallbacksSeeEachNewValueButNotTheDelay) {
    TweenHarness h;
    Transform* t = h.Make();
    std::vector<float> seen;
    Tween::MoveX(t, 1.0f, 0.1f).SetDelay(0.1f).SetEase(Ease::Linear).OnUpdate([&] {
        seen.push_back(t->GetPosition().x);
    });
    h.Seconds(0.3f);
    ASSERT_GE(seen.size(), 5u);
    ASSERT_LE(seen.size(), 7u); // 0.1 s of frames at 60 per second, give or take the boundary frames
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.0f);
}

// Killed halfway through a linear move from 0 to 10, the object stays at 5, or jumps to 10 when
// asked to complete. OnKill runs in both cases, OnComplete only in the second.
TEST(TweenKill, WithoutCompletingStopsInPlaceAndWithCompletingJumpsToTheEnd) {
    for (bool complete : {false, true}) {
        TweenHarness h;
        Transform* t = h.Make();
        int completions = 0, kills = 0;
        TweenHandle move =
            Tween::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completions++; }).OnKill([&] {
                kills++;
            });
        h.Seconds(0.5f);
        move.Kill(complete);
        EXPECT_FALSE(move.IsActive());
        // Another second of frames shows that the killed tween writes nothing more and fires no
        // late callback.
        h.Seconds(1.0f);
        EXPECT_NEAR(t->GetPosition().x, complete ? 10.0f : 5.0f, 1e-3f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(kills, 1);
        move.Kill(); // a second kill of an ended tween does nothing
        EXPECT_EQ(kills, 1);
    }
}

// Kill(target) returns how many tweens it ended: the jump, the spin and the float tween make 3,
// while the move on the other object plays to its end.
TEST(TweenKill, ByTargetEndsOnlyThatObjectsTweens) {
    TweenHarness h;
    Transform* projectile = h.Make();
    Transform* other = h.Make();
    TweenHandle jump = Tween::Jump(projectile, {0.0f, 0.0f, 10.0f}, 2.0f, 1, 0.75f);
    TweenHandle spin = Tween::Rotate(projectile, {0.0f, 90.0f, 0.0f}, 0.75f);
    TweenHandle keep = Tween::Move(other, {5.0f, 0.0f, 0.0f}, 0.75f);
    float alpha = 1.0f;
    // A tween of a plain float has no object of its own; SetTarget is what lets Kill(projectile)
    // and IsTweening(projectile) find it.
    TweenHandle tied = Tween::To(&alpha, 0.0f, 0.75f).SetTarget(projectile);
    h.Step(3);
    EXPECT_TRUE(Tween::IsTweening(projectile));
    EXPECT_EQ(Tween::Kill(projectile), 3);
    EXPECT_FALSE(jump.IsActive() || spin.IsActive() || tied.IsActive());
    EXPECT_FALSE(Tween::IsTweening(projectile));
    EXPECT_TRUE(keep.IsActive());
    h.Seconds(1.0f);
    EXPECT_EQ(other->GetPosition(), Vector3(5.0f, 0.0f, 0.0f));
}

// With -1 loops there is no last round to jump to, so Complete() takes the end of the one in
// progress. At 2.5 s the third round is halfway, x goes to 10, and OnComplete runs once.
TEST(TweenKill, CompleteOnAnEndlessTweenFinishesTheCurrentRound) {
    TweenHarness h;
    Transform* t = h.Make();
    int completions = 0;
    TweenHandle loop = Tween::MoveX(t, 10.0f, 1.0f).SetLoops(-1, LoopType::Restart).OnComplete([&] { completions++; });
    h.Seconds(2.5f);
    loop.Complete();
    EXPECT_FALSE(loop.IsActive());
    EXPECT_EQ(t->GetPosition().x, 10.0f);
    EXPECT_EQ(completions, 1);
}

// Destroying the target is neither a completion nor a kill: the shared counter stays 0 although
// both callbacks are set, and no error is logged.
TEST(TweenDestroyedTarget, TweensEndQuietlyWithoutCallbacks) {
    TweenHarness h;
    GameObject* go = h.Create("Icon");
    Transform* t = go->GetTransform();
    int calls = 0;
    TweenHandle move = Tween::Move(t, {1.0f, 2.0f, 3.0f}, 1.0f).OnComplete([&] { calls++; }).OnKill([&] { calls++; });
    TweenHandle nested = Tween::Scale(t, 2.0f, 1.0f);
    float other = 0.0f;
    TweenHandle survivor = Tween::To(&other, 1.0f, 0.5f);
    // One part of this sequence targets the doomed transform and the other a plain float, so
    // losing the first must not stop the second from reaching 1.
    SequenceHandle seq = Tween::Sequence().Append(nested).Join(survivor);
    h.Seconds(0.2f);
    Object::Destroy(go);
    h.Seconds(1.0f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(seq.IsActive()); // the sequence played on without the lost part
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(h.log.Errors().empty());
}

// The object disappears while tweens are being updated, so its handles must read as ended inside
// that same callback and not just from the next frame on.
TEST(TweenDestroyedTarget, DestroyedMidFrameByAnotherTweensCallbackReadsEndedAtOnce) {
    TweenHarness h;
    GameObject* go = h.Create("Model");
    Transform* model = go->GetTransform();
    Transform* trigger = h.Make();
    int calls = 0;
    TweenHandle later = Tween::Scale(model, 2.0f, 0.5f).OnComplete([&] { calls++; }).OnKill([&] { calls++; });
    // Still waiting out its one-second delay when the object goes. Kill(true) on it must not start
    // it, or OnStart would raise the counter.
    TweenHandle delayed = Tween::Move(model, Vec3::one, 0.5f).SetDelay(1.0f).OnStart([&] { calls++; });
    Tween::MoveX(trigger, 1.0f, 0.1f).OnComplete([&] {
        Object::DestroyImmediate(go);
        EXPECT_FALSE(later.IsActive());
        later.Complete(); // does nothing, and touches nothing that is gone
        delayed.Kill(true);
    });
    h.Seconds(0.3f);
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(h.log.Errors().empty());
}

// A time scale of 0 stops game time, yet SetUpdate(true) lets one tween finish its 0.5 s within
// 0.6 s. The other stays active at its start and completes once the scale is back at 1.
TEST(TweenTimeScale, UnscaledTweensRunWhileTheGameIsFrozen) {
    TweenHarness h;
    Transform* scaled = h.Make();
    Transform* unscaled = h.Make();
    Time::timeScale = 0.0f;
    TweenHandle frozen = Tween::MoveX(scaled, 10.0f, 0.5f);
    TweenHandle running = Tween::MoveX(unscaled, 10.0f, 0.5f).SetUpdate(true);
    h.Seconds(0.6f);
    EXPECT_FALSE(running.IsActive());
    EXPECT_EQ(unscaled->GetPosition().x, 10.0f);
    EXPECT_TRUE(frozen.IsActive());
    EXPECT_EQ(scaled->GetPosition().x, 0.0f);
    Time::timeScale = 1.0f;
    h.Seconds(0.6f);
    EXPECT_EQ(scaled->GetPosition().x, 10.0f);
}

TEST(TweenTimeScale, ScaledTweensFollowTheTimeScale) {
    TweenHarness h;
    Transform* t = h.Make();
    Time::timeScale = 0.5f;
    Tween::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    h.Step(60); // one real second is half a game second
    EXPECT_NEAR(t->GetPosition().x, 5.0f, 1e-3f);
    // The time scale is static state outside the harness object, so the test puts it back itself.
    Time::timeScale = 1.0f;
}

// Both tweens end at the same time and a was created first, so the exception comes before b's
// callback is due. It must be caught for that one callback, and its what() text ends the logged
// message.
TEST(TweenFailures, AThrowingCallbackIsReportedAndOthersCarryOn) {
    TweenHarness h;
    Transform* a = h.Make();
    Transform* b = h.Make();
    bool later = false;
    Tween::MoveX(a, 1.0f, 0.1f).OnComplete([] { throw std::runtime_error("broken"); });
    Tween::MoveX(b, 1.0f, 0.1f).OnComplete([&] { later = true; });
    h.Seconds(0.2f);
    EXPECT_TRUE(h.log.Contains("Tween OnComplete callback failed: broken"));
    EXPECT_TRUE(later);
}

TEST(TweenFailures, NoEngineMeansNoTweenAndAClearError) {
    // Declared outside the inner block, so it is still there to read messages after the harness
    // and its engine are destroyed at the closing brace.
    LogCapture log;
    Transform* dangling = nullptr;
    {
        TweenHarness h;
        dangling = h.Make();
    }
    float value = 0.0f;
    TweenHandle none = Tween::To(&value, 1.0f, 1.0f);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(log.Contains("Tween.To: no engine is running, the tween is not made"));
    EXPECT_EQ(Tween::Kill(dangling), 0);
}

// A record's index comes round again after its tween ends, so the index alone can't tell two
// tweens apart. Kill and Pause through the old handle must leave the new tween playing to 5.
TEST(TweenHandles, AnEndedHandleNeverControlsTheTweenThatReusesItsRecord) {
    TweenHarness h;
    h.Tweens().SetCapacity(1, 0);
    Transform* t = h.Make();
    TweenHandle first = Tween::MoveX(t, 1.0f, 0.05f);
    h.Seconds(0.1f);
    EXPECT_FALSE(first.IsActive());
    TweenHandle second = Tween::MoveX(t, 5.0f, 0.5f);
    EXPECT_EQ(second.Id().index, first.Id().index); // the pooled record came back
    first.Kill();
    first.Pause();
    EXPECT_TRUE(second.IsPlaying());
    h.Seconds(0.6f);
    EXPECT_EQ(t->GetPosition().x, 5.0f);
}

// The tween has no target that could end it and would run for 5 s, so its early end can only come
// from the change of scene.
TEST(TweenHandles, ScenesTakeTheirTargetlessTweensWithThem) {
    TweenHarness h;
    SceneManager::RegisterBuildScene(0, "First", [] {});
    SceneManager::RegisterBuildScene(1, "Second", [] {});
    SceneManager::LoadScene(0);
    h.Step();
    float level = 0.0f;
    TweenHandle bound = Tween::To(&level, 1.0f, 5.0f);
    SceneManager::LoadScene(1);
    h.Step(2);
    EXPECT_FALSE(bound.IsActive());
    // The build list is reached through static calls and isn't part of the harness, so the two
    // scenes are taken out by hand.
    SceneManager::ClearBuildList();
}

} // namespace
