/*
 * Drives the TweenAnimation component, which builds a tween from its public fields. The tests set
 * the fields, call CreateTween and Play or leave the start to autoPlay, step frames and read the
 * scale or the tween's handle.
 */
#include "TweenHarness.h"

#include "engine/tween/TweenAnimation.h"

namespace {

// Gives the item an authored scale of 1 and a from-value of 0, so that the tween grows it from
// nothing to its authored size.
TweenAnimation* PopIn(TweenHarness& h, bool autoPlay) {
    GameObject* item = h.Create("Item");
    item->GetTransform()->SetLocalScale(Vector3(1.0f));
    auto* appear = item->AddComponent<TweenAnimation>();
    appear->animationType = TweenAnimationType::Scale;
    appear->endValue = Vector3(0.0f);
    appear->isFrom = true;
    appear->duration = 0.2f;
    appear->autoPlay = autoPlay;
    return appear;
}

// The delays are 0.1, 0.15 and 0.2 s. At 0.25 s the first item is 0.15 s into its growth and the
// last 0.05 s, hence first > last > 0; the last one ends at 0.4 s.
TEST(TweenAnimation, ItemsPopInOneAfterAnotherWithTheirDelays) {
    TweenHarness h;
    TweenAnimation* items[3];
    for (int i = 0; i < 3; i++) {
        items[i] = PopIn(h, false);
        items[i]->delay = 0.05f * static_cast<float>(i) + 0.1f;
        items[i]->CreateTween();
        items[i]->Play();
    }
    for (TweenAnimation* item : items) // hidden at once, before their turn
        EXPECT_EQ(item->GetTransform()->GetLocalScale(), Vector3(0.0f));
    h.Seconds(0.25f);
    float first = items[0]->GetTransform()->GetLocalScale().x;
    float last = items[2]->GetTransform()->GetLocalScale().x;
    EXPECT_GT(first, last);
    EXPECT_GT(last, 0.0f);
    h.Seconds(0.3f);
    for (TweenAnimation* item : items)
        EXPECT_EQ(item->GetTransform()->GetLocalScale(), Vector3(1.0f));
}

// Made again mid-play or while waiting out its delay, a pop-in still ends on the authored size.
TEST(TweenAnimation, RemakingAFromTweenMidPlayStillEndsOnTheAuthoredPose) {
    // 0.05 s falls within the delay and 0.15 s within the growth. At both moments the current
    // scale isn't the authored 1, so CreateTween must not take it as the new end.
    for (float remakeAt : {0.05f, 0.15f}) {
        TweenHarness h;
        TweenAnimation* item = PopIn(h, false);
        item->delay = 0.1f;
        item->Play();
        h.Seconds(remakeAt);
        item->CreateTween();
        EXPECT_EQ(item->GetTransform()->GetLocalScale(), Vector3(0.0f)) << remakeAt << ": starts over small";
        item->Play();
        h.Seconds(0.4f);
        EXPECT_EQ(item->GetTransform()->GetLocalScale(), Vector3(1.0f)) << remakeAt;
    }
}

TEST(TweenAnimation, AutoPlayStartsOnTheFirstFrameAndRemakingReplaces) {
    TweenHarness h;
    TweenAnimation* badge = PopIn(h, true);
    badge->isFrom = false;
    badge->endValue = Vector3(2.0f);
    // Endless, so the first tween can't run out by itself and its end below is due to CreateTween.
    badge->loops = -1;
    badge->loopType = LoopType::Yoyo;
    h.Step();
    TweenHandle first = badge->GetTween();
    EXPECT_TRUE(first.IsPlaying());
    badge->CreateTween();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(badge->GetTween().IsActive());
    EXPECT_FALSE(badge->GetTween().IsPlaying()); // made paused until played
    // A count of 1 shows that the replaced tween is gone, and that a paused tween is still found
    // by its transform.
    EXPECT_EQ(Tween::Kill(badge->GetTransform()), 1);
}

} // namespace
