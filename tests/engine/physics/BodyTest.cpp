/*
 * Checks rigid bodies in a running physics world: falling and sleeping, forces, kinematic motion,
 * frozen axes and piles that settle. The PhysicsTest fixture supplies the harness, the world and
 * the Ground and Box builders; a test places its objects, runs frames and reads transforms or
 * Rigidbody state. Forces show in the velocity at once, while positions change only as frames run.
 * Tests that loop over cases share one world, so they destroy their objects before the next case.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

TEST_F(PhysicsTest, DynamicBoxFallsOntoGroundWritesItsPoseBackAndFallsAsleep) {
    Ground();
    GameObject* box = Box("Box", {0, 3, 0}, {1, 1, 1}, BodyKind::Dynamic);
    auto* rb = box->GetComponent<Rigidbody>();
    h.RunFor(0.3f);
    EXPECT_LT(box->GetTransform()->GetPosition().y, 3.0f) << "gravity pulls it down";
    h.RunFor(4.0f);
    // The box is 1 high and the ground's top is at y = 0, so its centre comes to rest at 0.5.
    EXPECT_NEAR(box->GetTransform()->GetPosition().y, 0.5f, 0.05f) << "rests on the ground's top face";
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(world->GetAwakeBodyCount(), 0) << "resting scene costs nothing";
}

TEST_F(PhysicsTest, VelocityChangeIgnoresMassWhileImpulseDoesNot) {
    struct Case {
        float mass;
        ForceMode mode;
        float expected;
    };
    // VelocityChange adds the 4 as it is for either mass. Impulse divides by the mass: 4 / 2 = 2
    // and 4 / 8 = 0.5.
    for (Case c : {Case{1, ForceMode::VelocityChange, 4}, Case{8, ForceMode::VelocityChange, 4},
                   Case{2, ForceMode::Impulse, 2}, Case{8, ForceMode::Impulse, 0.5f}}) {
        GameObject* go = Box("Body", {0, 10, 0}, {1, 1, 1}, BodyKind::Dynamic);
        auto* rb = go->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetMass(c.mass);
        rb->AddForce({4, 0, 0}, c.mode);
        EXPECT_NEAR(rb->GetVelocity().x, c.expected, 1e-4f) << "mass " << c.mass;
        // Each case uses the same spot, so the body has to be gone before the next one is made
        // there.
        Object::DestroyImmediate(go);
    }
}

TEST_F(PhysicsTest, ForceAtAPointOffTheCentreTurnsTheBody) {
    GameObject* go = Box("Body", {0, 10, 0}, {1, 1, 1}, BodyKind::Dynamic);
    auto* rb = go->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    // The point is 1 unit to the +X side of the centre. The turning effect is arm x push = (1, 0,
    // 0) x (0, -1, 0) = (0, 0, -1), hence the negative spin about Z checked below.
    rb->AddForceAtPosition({0, -1, 0}, {1, 10, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->GetVelocity().y, -1.0f, 1e-4f);
    EXPECT_LT(rb->GetAngularVelocity().z, -0.1f) << "pushing down on the +X side turns it clockwise about Z";
}

TEST_F(PhysicsTest, KinematicBodyBecomesDynamicInPlaceAndFalls) {
    GameObject* go = Box("Body", {0, 5, 0}, {1, 1, 1}, BodyKind::Kinematic);
    auto* rb = go->GetComponent<Rigidbody>();
    h.RunFor(0.5f);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetPosition().y, 5.0f) << "kinematic bodies ignore gravity";
    EXPECT_TRUE(rb->IsSleeping()) << "an unmoved kinematic body sleeps";
    rb->SetIsKinematic(false);
    // The body was asleep as a kinematic one, and a sleeping body is not moved by gravity, so it
    // is woken after the switch.
    rb->WakeUp();
    h.RunFor(0.5f);
    EXPECT_LT(go->GetTransform()->GetPosition().y, 4.0f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Ground();
    GameObject* ball = h.Create("Ball");
    {
        BuildScope scope;
        ball->GetTransform()->SetPosition({0, 0.5f, 0});
        ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
        ball->AddComponent<Rigidbody>();
    }
    GameObject* pusher = Box("Pusher", {-3, 0.5f, 0}, {1, 1, 1}, BodyKind::Kinematic);
    h.RunFor(0.5f);
    for (int i = 0; i < 60; i++) {
        // 60 frames of 0.05 move the box 3 units. Its front face starts at x = -2.5 and the ball's
        // near side is at -0.5, so they meet after about 40 frames and the rest of the way is
        // pushing.
        pusher->GetTransform()->SetPosition(pusher->GetTransform()->GetPosition() + Vector3(0.05f, 0, 0));
        h.Step();
    }
    EXPECT_GT(ball->GetTransform()->GetPosition().x, 0.3f) << "the moving kinematic box shoved the ball";
}

TEST_F(PhysicsTest, FrozenAxesAndCapsulesHold) {
    Ground();
    GameObject* go = h.Create("Capsule");
    Rigidbody* rb;
    {
        BuildScope scope;
        go->GetTransform()->SetPosition({0, 3, 0});
        auto* capsule = go->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(2.0f);
        rb = go->AddComponent<Rigidbody>();
        // Frozen rotation keeps the capsule from tipping over, and frozen X has to cancel the
        // sideways velocity given below, which would otherwise carry it off at 5 units a second.
        rb->SetConstraints(FREEZE_ROTATION | FREEZE_POSITION_X);
    }
    rb->SetVelocity({5, 0, 0});
    h.RunFor(3.0f);
    Vector3 p = go->GetTransform()->GetPosition();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    // The height of 2 includes both round caps, so the centre of an upright capsule is 1 above the
    // ground.
    EXPECT_NEAR(p.y, 1.0f, 0.05f) << "stands upright on its lower cap";
}

// Piles settle: a stack of three and a heap of mixed boxes dropped into a pen come to rest, fall
// asleep within a few seconds and then stay exactly where they are (no creeping or jitter).
TEST_F(PhysicsTest, StacksAndHeapsComeToRestFallAsleepAndStayPut) {
    struct Case {
        const char* name;
        std::vector<std::pair<Vector3, float>> boxes; // start position, side
    };
    // The stack starts with gaps of 0.05 between its boxes and the top one shifted by 0.1, so it
    // has to settle first. The heap drops six different sizes from rising heights, so they land on
    // one another.
    const Case cases[] = {
        {"stack of three", {{{0, 0.5f, 0}, 1.0f}, {{0, 1.55f, 0}, 1.0f}, {{0.1f, 2.6f, 0}, 1.0f}}},
        {"heap in a corner",
         {{{-1.2f, 1, -1.2f}, 0.8f},
          {{-0.2f, 1.5f, -1.1f}, 1.2f},
          {{-1.0f, 2.5f, -0.3f}, 0.6f},
          {{-0.6f, 3.5f, -0.6f}, 1.0f},
          {{0.4f, 4.5f, -0.9f}, 0.5f},
          {{-1.3f, 5.0f, 0.5f}, 0.9f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* ground = Ground();
        // The walls are centred 2.2 from the middle and 0.4 thick, which puts their inner faces at
        // 2.0, the limit used for the boxes below.
        std::vector<GameObject*> walls = {Box("Wall", {0, 1, 2.2f}, {4.8f, 2, 0.4f}, BodyKind::Static),
                                          Box("Wall", {0, 1, -2.2f}, {4.8f, 2, 0.4f}, BodyKind::Static),
                                          Box("Wall", {2.2f, 1, 0}, {0.4f, 2, 4.8f}, BodyKind::Static),
                                          Box("Wall", {-2.2f, 1, 0}, {0.4f, 2, 4.8f}, BodyKind::Static)};
        std::vector<GameObject*> boxes;
        for (auto [at, side] : c.boxes)
            boxes.push_back(Box("Crate", at, Vector3{side}, BodyKind::Dynamic));
        h.RunFor(0.1f);
        // Bodies have to be seen awake first; otherwise the wait for none awake could succeed
        // before anything had moved.
        ASSERT_GT(world->GetAwakeBodyCount(), 0) << "falling";
        ASSERT_TRUE(h.RunUntil([&] { return world->GetAwakeBodyCount() == 0; }, 8.0f)) << "all asleep";
        std::vector<Vector3> rest;
        for (size_t i = 0; i < boxes.size(); i++) {
            Vector3 p = boxes[i]->GetTransform()->GetPosition();
            rest.push_back(p);
            // A cube's centre is never lower than half its side above the ground, however it lies;
            // 0.02 allows for a slight overlap at the contact.
            EXPECT_GE(p.y, 0.5f * c.boxes[i].second - 0.02f) << "box " << i << " has not sunk into the ground";
            EXPECT_LT(std::max(std::abs(p.x), std::abs(p.z)), 2.0f) << "box " << i << " is inside the pen";
        }
        h.RunFor(2.0f);
        // Compared exactly, because a sleeping body is not moved at all: the smallest difference
        // means that something crept or woke up.
        for (size_t i = 0; i < boxes.size(); i++)
            EXPECT_EQ(boxes[i]->GetTransform()->GetPosition(), rest[i]) << "box " << i;
        // The next case builds its ground, pen and boxes in the same place, so this one's are
        // removed at once.
        for (GameObject* b : boxes)
            Object::DestroyImmediate(b);
        for (GameObject* w : walls)
            Object::DestroyImmediate(w);
        Object::DestroyImmediate(ground);
    }
}
