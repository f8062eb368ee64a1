/*
 * Checks that a spline path answers by distance travelled rather than by control point, and that a
 * follower moves along it at a set speed. Paths are built from literal points whose length,
 * position and heading can be worked out by hand, a straight line or a circle, and the answers are
 * compared within a tolerance. The last test instead compares look-ups through a cursor with plain
 * look-ups of the same path, and there the match must be exact.
 */
#include "engine/path/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/path/SplinePathFollower.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr float PI = std::numbers::pi_v<float>;

// Sets the fields directly and calls no MarkChanged, so every query on the path comes after its
// points and `closed` are in place.
SplinePath* Path(Harness& h, std::vector<Vector3> points, bool closed) {
    auto* p = h.Create("Path")->AddComponent<SplinePath>();
    p->points = std::move(points);
    p->closed = closed;
    return p;
}

// Twenty-four points on a circle of radius 5 about the origin, anticlockwise from +X.
std::vector<Vector3> Circle() {
    std::vector<Vector3> points;
    // The last point lies at 345 degrees and the first is not repeated: `closed` supplies the
    // final span.
    for (int i = 0; i < 24; i++) {
        float a = 2.0f * PI * static_cast<float>(i) / 24.0f;
        points.push_back({5.0f * std::cos(a), 0.0f, 5.0f * std::sin(a)});
    }
    return points;
}

// A NaN in either vector fails the check too, since NaN is never less than the tolerance.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const std::string& what) {
    EXPECT_LT(glm::length(a - b), tolerance) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}
} // namespace

TEST(SplinePath, AnOpenPathIsMeasuredByDistanceAndHoldsAtItsEnds) {
    Harness h;
    // Uneven control points on a straight line: distance, not point index, decides where one is.
    SplinePath* p = Path(h, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {10, 0, 0}}, false);
    EXPECT_NEAR(p->GetLength(), 10.0f, 0.05f);
    struct Case {
        float distance;
        Vector3 point;
    };
    // Distance 6 is 0.6 of the length; going by point index it would be 1.8 of 3, near x 1.8
    // instead of 6. The last two cases lie before the start and past the end.
    for (Case c : {Case{0.0f, {0, 0, 0}}, Case{2.5f, {2.5f, 0, 0}}, Case{6.0f, {6, 0, 0}}, Case{-3.0f, {0, 0, 0}},
                   Case{14.0f, {10, 0, 0}}}) {
        ExpectNear(p->GetPointAtDistance(c.distance), c.point, 0.08f, std::to_string(c.distance));
        ExpectNear(p->GetDirectionAtDistance(c.distance), {1, 0, 0}, 0.02f, std::to_string(c.distance));
    }
}

TEST(SplinePath, AClosedPathWrapsRoundAndFacesAlongItself) {
    Harness h;
    SplinePath* p = Path(h, Circle(), true);
    float length = p->GetLength();
    EXPECT_NEAR(length, 2.0f * PI * 5.0f, 0.1f);
    for (float d : {0.0f, 3.0f, 0.25f * length, 0.5f * length, length - 0.5f}) {
        // Arc length over radius gives the angle: 3 units along is 0.6 radians.
        float a = d / 5.0f;
        ExpectNear(p->GetPointAtDistance(d), {5.0f * std::cos(a), 0, 5.0f * std::sin(a)}, 0.05f, std::to_string(d));
        // The heading is the circle's tangent, the derivative of the point by angle.
        ExpectNear(p->GetDirectionAtDistance(d), {-std::sin(a), 0, std::cos(a)}, 0.03f, std::to_string(d));
        ExpectNear(p->GetPointAtDistance(d + length), p->GetPointAtDistance(d), 1e-3f, "a lap later");
        ExpectNear(p->GetPointAtDistance(d - length), p->GetPointAtDistance(d), 1e-3f, "a lap earlier");
    }
    ExpectNear(p->GetDirectionAtDistance(0.0f), p->GetDirectionAtDistance(length), 1e-3f, "no kink at the seam");
    Vector3 facing = p->GetRotationAtDistance(0.0f) * Vector3{0, 0, 1};
    ExpectNear(facing, {0, 0, 1}, 0.03f, "the rotation looks along the path");
}

TEST(SplinePath, PointsFollowThePathObjectAndEditsNeedMarking) {
    Harness h;
    SplinePath* p = Path(h, {{0, 0, 0}, {4, 0, 0}}, false);
    p->GetTransform()->SetPosition({0, 0, 7});
    ExpectNear(p->GetPointAtDistance(2.0f), {2, 0, 7}, 0.02f, "moved with its object");
    p->points.push_back({4, 0, 4});
    p->MarkChanged();
    // Two legs of 4 make 8; the tolerance is wide because a curve through the corner need not keep
    // to the straight legs.
    EXPECT_NEAR(p->GetLength(), 8.0f, 0.5f);
    SplinePath* empty = Path(h, {}, false);
    EXPECT_EQ(empty->GetLength(), 0.0f);
    ExpectNear(empty->GetPointAtDistance(3.0f), {0, 0, 0}, 1e-4f, "an empty path is its object's position");
}

TEST(SplinePathFollower, MovesAtItsSpeedAndEndsAnOpenPathAsTold) {
    using End = SplinePathFollower::EndAction;
    struct Case {
        End end;
        float expected; // distance after 6 s at 2 units a second on a path of 10
        bool enabled;
        bool alive;
    };
    // Six seconds at 2 units is 12, which is 2 past the end: Loop gives 12 - 10 = 2, PingPong 10 -
    // 2 = 8, and Stop stays at 10. For Destroy only `alive` is read.
    for (Case c : {Case{End::Loop, 2.0f, true, true}, Case{End::PingPong, 8.0f, true, true},
                   Case{End::Stop, 10.0f, false, true}, Case{End::Destroy, 0.0f, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.end));
        Harness h;
        SplinePath* p = Path(h, {{0, 0, 0}, {10, 0, 0}}, false);
        auto* f = h.Create("Mover")->AddComponent<SplinePathFollower>();
        f->path = p;
        f->speed = 2.0f;
        f->endAction = c.end;
        // Taken while the follower exists, because `f` itself can't tell whether its object has
        // been destroyed.
        Ref<SplinePathFollower> ref(f);
        h.RunFor(1.0f);
        // At one second no end has been reached, so all four actions must agree.
        EXPECT_NEAR(f->distance, 2.0f, 0.05f);
        ExpectNear(f->GetTransform()->GetPosition(), {2, 0, 0}, 0.06f, "placed on the path");
        ExpectNear(f->GetTransform()->GetRotation() * Vector3{0, 0, 1}, {1, 0, 0}, 0.02f, "facing the way it goes");
        h.RunFor(5.0f);
        // Must come before any further use of `f`; a failed ASSERT leaves the test, so a dead
        // follower isn't read.
        ASSERT_EQ(static_cast<bool>(ref), c.alive);
        if (!c.alive)
            continue;
        EXPECT_NEAR(f->distance, c.expected, 0.1f);
        EXPECT_EQ(f->IsEnabled(), c.enabled);
        if (c.end == End::PingPong) {
            EXPECT_TRUE(f->IsMovingBackwards());
            ExpectNear(f->GetTransform()->GetRotation() * Vector3{0, 0, 1}, {-1, 0, 0}, 0.02f, "turned round");
        }
    }
}

TEST(SplinePath, AFollowersCursorGivesExactlyTheAnswersOfAFreshLookUp) {
    Harness h;
    // Unevenly spaced points (one pair nearly on top of each other), so samples differ in length.
    std::vector<Vector3> uneven = {{0, 0, 0}, {0.001f, 0, 0}, {4, 0, 1}, {4.5f, 0, 9}, {-6, 1, 12}, {-7, 0, 2}};
    struct Case {
        const char* name;
        bool closed;
    } cases[] = {{"open", false}, {"closed", true}};
    for (const Case& c : cases) {
        SplinePath* path = Path(h, uneven, c.closed);
        float length = path->GetLength();
        // A walk in small steps both ways, then jumps: far ahead, back, past both ends, round a loop.
        std::vector<float> distances;
        for (float d = 0.0f; d < length; d += 0.07f)
            distances.push_back(d);
        for (float d = length; d > 0.0f; d -= 0.31f)
            distances.push_back(d);
        for (float d :
             {0.0f, length * 0.9f, 0.1f, length, length + 3.0f, -2.0f, 2.5f * length, -length * 1.5f, std::nanf("")})
            distances.push_back(d);
        // One cursor serves the whole list, so each look-up starts from whatever the previous
        // distance left in it.
        SplinePath::Cursor cursor;
        for (float d : distances) {
            // The rotation look-up reuses the cursor just after the position look-up at the same
            // distance, so both share its state.
            Vector3 p = path->GetPointAtDistance(d, cursor), expected = path->GetPointAtDistance(d);
            Quaternion q = path->GetRotationAtDistance(d, cursor), expectedQ = path->GetRotationAtDistance(d);
            // NaN never equals itself, so two NaN answers have to be accepted separately.
            bool same = (p == expected || (std::isnan(p.x) && std::isnan(expected.x))) &&
                        (q == expectedQ || (std::isnan(q.w) && std::isnan(expectedQ.w)));
            EXPECT_TRUE(same) << c.name << " at " << d << ": (" << p.x << ", " << p.y << ", " << p.z << ") against ("
                              << expected.x << ", " << expected.y << ", " << expected.z << ")";
        }
    }
}
