/*
 * Checks the transform hierarchy and the maths beneath it: composing and inverting poses,
 * reparenting, change counters, sibling order, Euler conversion, random ranges and rounding. The
 * transform tests build small hierarchies in a harness and compare world and local values within a
 * tolerance, since rotations leave small float errors. The others call static functions directly
 * and need no scene.
 */
#include "engine/core/Transform.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transforms, HierarchyComposesPositionRotationAndScale) {
    Harness h;
    Transform* parent = h.Create("P")->GetTransform();
    Transform* child = h.Create("C", parent)->GetTransform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPosition({0, 0, 1});
    ExpectNear(child->GetPosition(), {12, 0, 0}); // +Z turned to +X, doubled
    ExpectNear(child->Forward(), {1, 0, 0});
    ExpectNear(child->GetLossyScale(), {2, 2, 2});

    child->SetPosition({10, 0, -4});
    // Worked backwards: relative to the parent the point is (0, 0, -4); undoing the 90 degree yaw
    // turns it to (4, 0, 0), and undoing the scale of 2 gives (2, 0, 0).
    ExpectNear(child->GetLocalPosition(), {2, 0, 0});
    ExpectNear(parent->InverseTransformPoint(child->GetPosition()), child->GetLocalPosition());
}

TEST(Transforms, ReparentingKeepsWorldPose) {
    Harness h;
    Transform* a = h.Create("A")->GetTransform();
    Transform* b = h.Create("B")->GetTransform();
    a->SetPosition({1, 2, 3});
    b->SetPosition({-5, 0, 0});
    b->SetEulerAngles({0, 45, 0});
    a->SetParent(b);
    ExpectNear(a->GetPosition(), {1, 2, 3});
    // With a now detached, b can go below it, which sets up the attempt to close a loop in the
    // other direction.
    a->SetParent(nullptr, false);
    EXPECT_EQ(b->GetChildCount(), 0);
    b->SetParent(a);
    a->SetParent(b); // would make a cycle: ignored
    EXPECT_EQ(a->GetParent(), nullptr);
}

TEST(Transforms, VersionFollowsAncestorMoves) {
    Harness h;
    Transform* parent = h.Create("P")->GetTransform();
    Transform* child = h.Create("C", parent)->GetTransform();
    uint64_t before = child->GetVersion();
    child->hasChanged = false;
    parent->SetPosition({1, 0, 0});
    // The child's own local values have not changed; the move of its parent alone must raise its
    // version.
    EXPECT_GT(child->GetVersion(), before);
    EXPECT_TRUE(child->hasChanged);
}

TEST(Transforms, ChangeCountRisesWithEveryChangeAnywhere) {
    Harness h;
    Transform* parent = h.Create("P")->GetTransform();
    Transform* child = h.Create("C", parent)->GetTransform();
    uint64_t before = Transform::GetChangeCount();
    (void)child->GetPosition();
    EXPECT_EQ(Transform::GetChangeCount(), before) << "reading changes nothing";
    child->SetLocalScale({2, 2, 2});
    EXPECT_GT(Transform::GetChangeCount(), before);
    before = Transform::GetChangeCount();
    parent->SetLocalRotation(Quat::Euler({0, 90, 0}));
    EXPECT_GE(Transform::GetChangeCount(), before + 2) << "the parent and the child it carries";
}

TEST(Transforms, SiblingOrder) {
    Harness h;
    Transform* p = h.Create("P")->GetTransform();
    Transform* a = h.Create("A", p)->GetTransform();
    Transform* b = h.Create("B", p)->GetTransform();
    Transform* c = h.Create("C", p)->GetTransform();
    // The order A, B, C becomes B, C, A here, and moving C to index 0 below makes it C, B, A. An
    // index past the last child gives null.
    a->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(0), b);
    EXPECT_EQ(p->GetChild(2), a);
    c->SetSiblingIndex(0);
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    EXPECT_EQ(p->GetChild(5), nullptr);
}

TEST(EulerAngles, RoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 270, 0}, {10, 20, 30}, {350, 45, 5}, {80, 120, 300}};
    for (const auto& e : cases) {
        Vector3 back = Quat::ToEuler(Quat::Euler(e));
        // Compares the two rotations first, because different angle triples can describe the same
        // one, and then the angles themselves. Negative angles are avoided in the cases: 350 has
        // to come back as 350, not as -10.
        float d = Quat::Angle(Quat::Euler(back), Quat::Euler(e));
        EXPECT_LT(d, 0.05f) << e.x << "," << e.y << "," << e.z;
        ExpectNear(back, e, 0.05f);
    }
    // Z first, then X, then Y.
    ExpectNear(Quat::Euler(90, 90, 0) * Vec3::forward, {0, -1, 0});
    ExpectNear(Quat::Euler(0, 90, 90) * Vec3::up, {0, 0, 1}); // up rolls to -X, then yaws to +Z
}

TEST(RandomDraws, RangesAndSeeds) {
    Random::InitState(7);
    bool sawLow = false, sawHigh = false;
    // With 2000 draws from three values, missing 0 or 2 altogether is practically impossible, so
    // the two flags show that both ends are reachable.
    for (int i = 0; i < 2000; i++) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "the upper bound is excluded";
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        // The float version may return its upper bound, unlike the integer one.
        ASSERT_LE(f, 2.0f);
        sawLow |= v == 0;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    Random::InitState(99);
    int a = Random::Range(0, 1000000);
    // Seeding again restarts the sequence, so the first draw must repeat.
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(Rounding, HalvesGoToEven) {
    // The pair 2.5 to 2 and 3.5 to 4 tells this rule from always rounding halves up, and -2.5 to
    // -2 from rounding them away from zero.
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.6f, 3}};
    for (auto [v, expected] : cases)
        EXPECT_EQ(Mathf::RoundToInt(v), expected) << v;
}

} // namespace
