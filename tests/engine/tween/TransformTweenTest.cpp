/*
 * Checks the values that transform tweens write: moves on one or three axes, jumps, scales and
 * rotations, in world and local space. Each test places a transform, starts a tween and compares
 * the pose partway or at the end. End positions and scales are compared exactly, since a tween
 * must land on its target without rounding error, while halfway values get a tolerance.
 */
#include "TweenHarness.h"

#include "engine/core/Time.h"

namespace {

// The cases include durations that don't divide into whole frames, such as 0.25 s at 0.1 s per
// frame, where the third frame overshoots, and a duration of 0.
TEST(TweenTransform, MoveEndsExactlyOnTheTargetWhateverTheFrameTime) {
    struct Case {
        float frameTime;
        float duration;
        Vector3 to;
    };
    const Case cases[] = {{1.0f / 60.0f, 0.5f, {3.3f, -1.7f, 12.9f}},
                          {1.0f / 30.0f, 0.37f, {-0.1f, 0.2f, 0.3f}},
                          {0.1f, 0.25f, {1000.5f, 3.0f, -7.25f}},
                          {1.0f / 60.0f, 0.0f, {5.0f, 5.0f, 5.0f}}};
    for (const Case& c : cases) {
        TweenHarness h(c.frameTime);
        Transform* t = h.Make({0.7f, 1.1f, -2.3f});
        TweenHandle move = Tween::Move(t, c.to, c.duration);
        // Seconds() counts frames of 1/60 s and would be off for the other frame times, so this
        // waits on the handle, with a limit one second past the duration.
        ASSERT_TRUE(h.RunUntil([&] { return !move.IsActive(); }, c.duration + 1.0f));
        EXPECT_EQ(t->GetPosition(), c.to) << c.frameTime << " " << c.duration;
    }
}

// Out-quad at half time is 1 - 0.5 * 0.5 = 0.75 of the way, so 7.5 against 5 for linear.
TEST(TweenTransform, DefaultEaseIsOutQuadAndLinearIsEven) {
    TweenHarness h;
    Transform* eased = h.Make();
    Transform* linear = h.Make();
    Tween::Move(eased, {10.0f, 0.0f, 0.0f}, 1.0f);
    Tween::Move(linear, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    h.Seconds(0.5f);
    EXPECT_NEAR(eased->GetPosition().x, 7.5f, 1e-3f);
    EXPECT_NEAR(linear->GetPosition().x, 5.0f, 1e-3f);
}

TEST(TweenTransform, AxisMovesLeaveTheOtherAxesToOtherCode) {
    TweenHarness h;
    Transform* parent = h.Make({100.0f, 0.0f, 0.0f});
    Transform* t = h.Make(Vec3::zero, parent);
    // Make() sets the world position, which under a shifted parent isn't the local one, so the
    // local start is set separately.
    t->SetLocalPosition({1.0f, 2.0f, 3.0f});
    Tween::LocalMoveY(t, 100.0f, 0.5f);
    h.Seconds(0.25f);
    Vector3 p = t->GetLocalPosition();
    // Puts the tween's own y back unchanged and alters x and z. Both must survive to the end,
    // which they wouldn't if the tween wrote the whole vector.
    t->SetLocalPosition({-4.0f, p.y, 9.0f}); // someone else moves it meanwhile
    h.Seconds(0.5f);
    EXPECT_EQ(t->GetLocalPosition(), Vector3(-4.0f, 100.0f, 9.0f));

    Transform* w = h.Make({1.0f, 2.0f, 3.0f});
    Tween::MoveX(w, -6.0f, 0.2f);
    h.Seconds(0.3f);
    EXPECT_EQ(w->GetPosition(), Vector3(-6.0f, 2.0f, 3.0f));
}

// Follows the height above the straight line to the target, as the target lies 2 higher than the
// start. With a linear ease x grows evenly, so x / 8 is the progress: at x 4 the line is at height
// 2.
TEST(TweenTransform, JumpHopsAndLandsExactlyOnTheTarget) {
    TweenHarness h;
    Transform* t = h.Make({0.0f, 1.0f, 0.0f});
    const Vector3 target{8.0f, 3.0f, -4.0f};
    TweenHandle jump = Tween::Jump(t, target, 5.0f, 2, 1.0f).SetEase(Ease::Linear);
    float highest = -1e9f;
    int landings = 0;
    float lastHeightAbovePath = 0.0f;
    bool rising = true;
    while (jump.IsActive()) {
        h.Step();
        Vector3 p = t->GetPosition();
        float path = 1.0f + (3.0f - 1.0f) * (p.x / 8.0f); // straight line from start to target
        float above = p.y - path;
        highest = std::max(highest, above);
        // A landing is counted when the height rises again after falling. The final touch-down has
        // no rise behind it, so two hops give 1.
        if (rising && above < lastHeightAbovePath)
            rising = false;
        if (!rising && above > lastHeightAbovePath) {
            landings++;
            rising = true;
        }
        lastHeightAbovePath = above;
    }
    EXPECT_EQ(t->GetPosition(), target);
    EXPECT_NEAR(highest, 5.0f, 0.05f); // each hop tops out at the jump height
    EXPECT_EQ(landings, 1);            // two hops: one touch-down in between
}

TEST(TweenTransform, LocalJumpWorksInTheParentsSpace) {
    TweenHarness h;
    Transform* parent = h.Make({50.0f, 50.0f, 0.0f});
    Transform* icon = h.Make(Vec3::zero, parent);
    icon->SetLocalPosition(Vec3::zero);
    Tween::LocalJump(icon, {-300.0f, 150.0f, 0.0f}, 120.0f, 2, 1.0f).SetEase(Ease::Linear);
    h.Seconds(0.25f); // top of the first hop
    // A quarter of the way along, the line is at 37.5, and the top of the hop adds 120.
    EXPECT_NEAR(icon->GetLocalPosition().y, 150.0f * 0.25f + 120.0f, 0.5f);
    h.Seconds(0.8f);
    EXPECT_EQ(icon->GetLocalPosition(), Vector3(-300.0f, 150.0f, 0.0f));
    // The parent's offset of (50, 50, 0) added to the local target.
    ExpectNear(icon->GetPosition(), {-250.0f, 200.0f, 0.0f});
}

// SetRelative adds the value to the start, (1, 2, 3) + (1, 0, -1) = (2, 2, 2). From() swaps the
// direction: c starts at the given 0 and returns to the scale of 2 it had.
TEST(TweenTransform, ScaleRelativeAndFrom) {
    TweenHarness h;
    Transform* a = h.Make();
    Tween::Scale(a, 1.1f, 0.1f);
    Transform* b = h.Make({1.0f, 2.0f, 3.0f});
    Tween::Move(b, {1.0f, 0.0f, -1.0f}, 0.2f).SetRelative();
    Transform* c = h.Make();
    c->SetLocalScale({2.0f, 2.0f, 2.0f});
    Tween::Scale(c, 0.0f, 0.2f).From();
    EXPECT_EQ(c->GetLocalScale(), Vector3(0.0f)); // the from-value shows at once
    h.Seconds(0.3f);
    EXPECT_EQ(a->GetLocalScale(), Vector3(1.1f));
    EXPECT_EQ(b->GetPosition(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(c->GetLocalScale(), Vector3(2.0f));
}

// Fast goes from 300 to 60 by 120 degrees up through 360, so halfway is 0. FastBeyond360 takes the
// numbers as they are: down 240 degrees, halfway at 180, and 0 to 720 is two full turns, halfway
// at 360, which reads as 0.
TEST(TweenTransform, EulerRotationTakesTheShortWayUnlessAskedOtherwise) {
    struct Case {
        float startZ, endZ;
        RotateMode mode;
        float halfwayZ; // in [0, 360)
    };
    const Case cases[] = {{300.0f, 60.0f, RotateMode::Fast, 0.0f},
                          {10.0f, 350.0f, RotateMode::Fast, 0.0f},
                          {300.0f, 60.0f, RotateMode::FastBeyond360, 180.0f},
                          {0.0f, 720.0f, RotateMode::FastBeyond360, 0.0f}};
    for (const Case& c : cases) {
        TweenHarness h;
        Transform* needle = h.Make();
        needle->SetEulerAngles({0.0f, 0.0f, c.startZ});
        TweenHandle turn = Tween::Rotate(needle, {0.0f, 0.0f, c.endZ}, 1.0f, c.mode).SetEase(Ease::Linear);
        h.Seconds(0.5f);
        float z = needle->GetEulerAngles().z;
        // Wraps the difference into -180 to 180, so 359.9 against 0 counts as -0.1. Adding 540
        // keeps the fmod argument positive, because fmod takes the sign of its first argument.
        float offset = std::fmod(z - c.halfwayZ + 540.0f, 360.0f) - 180.0f;
        EXPECT_NEAR(offset, 0.0f, 0.1f) << c.startZ << " -> " << c.endZ;
        h.RunUntil([&] { return !turn.IsActive(); }, 2.0f);
        // The extra 720 covers the largest end angle in the cases, again to keep the argument
        // positive.
        float endOffset = std::fmod(needle->GetEulerAngles().z - c.endZ + 720.0f + 180.0f, 360.0f) - 180.0f;
        EXPECT_NEAR(endOffset, 0.0f, 1e-3f);
    }
}

// The child turns in local space while its parent turns too, so its halfway angle of 45 degrees
// shows that the parent's rotation doesn't leak in.
TEST(TweenTransform, QuaternionRotationEndsOnTheTarget) {
    TweenHarness h;
    Transform* t = h.Make();
    Quaternion target = Quat::Euler(20.0f, 130.0f, -40.0f);
    TweenHandle r = Tween::Rotate(t, target, 0.3f);
    Transform* l = h.Make(Vec3::zero, t);
    Tween::LocalRotate(l, Quat::AngleAxis(90.0f, Vec3::up), 0.3f).SetEase(Ease::Linear);
    h.Seconds(0.15f);
    EXPECT_NEAR(Quat::Angle(l->GetLocalRotation(), Quat::AngleAxis(45.0f, Vec3::up)), 0.0f, 0.1f);
    h.Seconds(0.2f);
    EXPECT_FALSE(r.IsActive());
    EXPECT_EQ(t->GetRotation(), glm::normalize(target));
    EXPECT_NEAR(Quat::Angle(l->GetLocalRotation(), Quat::AngleAxis(90.0f, Vec3::up)), 0.0f, 1e-3f);
}

TEST(TweenTransform, MissingTransformIsReportedAndGivesAnInactiveHandle) {
    TweenHarness h;
    // The setters are still chained on the refused tween and must be harmless; FAIL() would report
    // a callback that ran anyway.
    TweenHandle bad = Tween::Move(nullptr, Vec3::one, 1.0f).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(h.log.Contains("Tween.Move: no transform to tween"));
    Transform* t = h.Make();
    // Unlike the missing transform, a negative duration is reported but the tween is still made,
    // and one frame brings it to its end.
    TweenHandle negative = Tween::Scale(t, 3.0f, -1.0f);
    EXPECT_TRUE(h.log.ContainsSubstring("Tween.Scale: the duration must be 0 or more seconds"));
    h.Step();
    EXPECT_FALSE(negative.IsActive());
    EXPECT_EQ(t->GetLocalScale(), Vector3(3.0f)); // treated as instant
}

} // namespace
