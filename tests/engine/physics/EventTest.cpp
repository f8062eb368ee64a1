/*
 * Steps small scenes of boxes and checks which trigger and collision events are reported, how
 * layer and pair filters change them, and what overlap and ray queries find. A scene is built with
 * the fixture's helpers, advanced through h or world, then read back from each object's EventLog,
 * whose entries name the event and the other object, as in "TriggerEnter:Target". Log counts add
 * up over an object's life, so a later check compares with a saved count or expects the running
 * total. Loops over cases destroy their objects at the end of a pass, so the next starts without
 * them.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"

// A trigger box swept across a second box: which pairs hear about it.
TEST_F(PhysicsTest, TriggerEventsNeedABodyOnOneSideWhateverItsKind) {
    // The table holds both orders of the static and kinematic pair, because the body may sit on
    // the moving side or on the other. With two statics there is no body at all, and both logs
    // must stay without trigger events.
    struct Case {
        BodyKind sweeper;
        BodyKind target;
        bool heard;
    };
    for (Case c :
         {Case{BodyKind::Static, BodyKind::Kinematic, true}, Case{BodyKind::Kinematic, BodyKind::Kinematic, true},
          Case{BodyKind::Kinematic, BodyKind::Static, true}, Case{BodyKind::Static, BodyKind::Static, false}}) {
        GameObject* trigger = Box("Trigger", {-3, 0, 0}, {1, 1, 1}, c.sweeper, true);
        GameObject* target = Box("Target", {0, 0, 0}, {1, 1, 1}, c.target);
        h.RunFor(0.5f); // both fall asleep first
        // The trigger moves from x = -3 to -3 + 59 * 0.1 = 2.9. Two unit boxes overlap while their
        // centres are less than 1 apart, so the sweep starts clear, overlaps for about 20 steps
        // and ends clear, which gives one enter, a run of stays and one exit.
        for (int i = 0; i < 60; i++) {
            trigger->GetTransform()->SetPosition({-3.0f + i * 0.1f, 0, 0});
            h.Step();
        }
        EventLog* a = Log(trigger);
        EventLog* b = Log(target);
        int expected = c.heard ? 1 : 0;
        EXPECT_EQ(a->Count("TriggerEnter:Target"), expected) << int(c.sweeper) << int(c.target);
        EXPECT_EQ(b->Count("TriggerEnter:Trigger"), expected);
        EXPECT_EQ(a->Count("TriggerExit:Target"), expected);
        EXPECT_EQ(b->Count("TriggerExit:Trigger"), expected);
        // A count alone would not show the order, so the first and last lines are checked too: no
        // stay may come before the enter or after the exit.
        if (c.heard) {
            EXPECT_GT(b->Count("TriggerStay:Trigger"), 5);
            EXPECT_EQ(b->lines.front(), "TriggerEnter:Trigger");
            EXPECT_EQ(b->lines.back(), "TriggerExit:Trigger");
        }
        Object::DestroyImmediate(trigger);
        Object::DestroyImmediate(target);
    }
}

TEST_F(PhysicsTest, TriggerStayComesOncePerPhysicsStep) {
    GameObject* trigger = Box("Trigger", {0, 0, 0}, {2, 2, 2}, BodyKind::Static, true);
    GameObject* body = Box("Body", {0, 0, 0}, {1, 1, 1}, BodyKind::Dynamic);
    // With gravity on, the body would drop out of the trigger during the run and the stays would
    // stop early.
    body->GetComponent<Rigidbody>()->SetUseGravity(false);
    // These steps get the enter out of the way, so the interval measured below holds stays alone.
    h.Step(2);
    int before = Log(trigger)->Count("TriggerStay:Body");
    // The stays are compared with the world's own step counter, not with the 30 passed to h.Step,
    // so the check does not depend on how many physics steps one harness step makes.
    int steps = world->GetStepCount();
    h.Step(30);
    EXPECT_EQ(Log(trigger)->Count("TriggerStay:Body") - before, world->GetStepCount() - steps);
}

TEST_F(PhysicsTest, CollisionEventsCarryContactsWithNormalsFacingEachSide) {
    GameObject* ground = Ground();
    GameObject* box = Box("Box", {0, 2, 0}, {1, 1, 1}, BodyKind::Dynamic);
    h.RunFor(1.5f);
    ASSERT_EQ(Log(box)->Count("CollisionEnter:Ground"), 1);
    ASSERT_EQ(Log(ground)->Count("CollisionEnter:Box"), 1);
    // The reference points into the log's own list, so it is read while the simulation stands
    // still; no step follows in this test.
    const Collision& onBox = Log(box)->collisions.front();
    ASSERT_GT(onBox.ContactCount(), 0);
    // Each side's record describes the other object: the box is told of the ground's collider, and
    // of a null rigidbody because the ground has none. The ground's record below names the box's
    // rigidbody.
    EXPECT_EQ(onBox.collider, ground->GetComponent<Collider>());
    EXPECT_EQ(onBox.rigidbody, nullptr);
    for (const ContactPoint& p : onBox.contacts) {
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f) << "the box is pushed up";
        EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
        EXPECT_EQ(p.thisCollider, box->GetComponent<Collider>());
    }
    const Collision& onGround = Log(ground)->collisions.front();
    EXPECT_EQ(onGround.rigidbody, box->GetComponent<Rigidbody>());
    // The same contact is seen from the other side, so the normal flips: +1 in y for the box, -1
    // for the ground.
    EXPECT_NEAR(onGround.contacts.front().normal.y, -1.0f, 1e-3f);
    EXPECT_GT(Log(box)->Count("CollisionStay:Ground"), 0);
}

// A collider that vanishes inside a trigger never moves out of it, so the exit has to come from
// the removal itself. Three ways of removing it are tried, and each must send one exit within a
// step.
TEST_F(PhysicsTest, RemovingAColliderSendsItsExits) {
    enum class Way { Destroy, Disable, Deactivate };
    for (Way way : {Way::Destroy, Way::Disable, Way::Deactivate}) {
        GameObject* trigger = Box("Trigger", {0, 0, 0}, {3, 3, 3}, BodyKind::Static, true);
        GameObject* body = Box("Body", {0, 0, 0}, {1, 1, 1}, BodyKind::Kinematic);
        h.Step(3);
        ASSERT_EQ(Log(trigger)->Count("TriggerEnter:Body"), 1);
        if (way == Way::Destroy)
            Object::Destroy(body);
        else if (way == Way::Disable)
            body->GetComponent<Collider>()->SetEnabled(false);
        else
            body->SetActive(false);
        h.Step();
        EXPECT_EQ(Log(trigger)->Count("TriggerExit:Body"), 1) << int(way);
        // The stay count is saved after the exit has arrived; three more steps must leave it
        // unchanged.
        int stays = Log(trigger)->Count("TriggerStay:Body");
        h.Step(3);
        EXPECT_EQ(Log(trigger)->Count("TriggerStay:Body"), stays) << "nothing after the exit";
        // The body has not moved, so switching its collider on again puts it straight back inside
        // the trigger. The total of 2 is the first enter plus this one.
        if (way == Way::Disable) {
            body->GetComponent<Collider>()->SetEnabled(true);
            h.Step(2);
            EXPECT_EQ(Log(trigger)->Count("TriggerEnter:Body"), 2) << "back in, enters again";
        }
        Object::DestroyImmediate(trigger);
        // A body removed by Object::Destroy is already gone here and must not be destroyed a
        // second time.
        if (way != Way::Destroy)
            Object::DestroyImmediate(body);
    }
}

TEST_F(PhysicsTest, LayerMatrixLetsABoxFallThroughTheGround) {
    GameObject* ground = Ground();
    ground->layer = 9;
    GameObject* box = Box("Box", {0, 2, 0}, {1, 1, 1}, BodyKind::Dynamic);
    box->layer = 8;
    Physics::IgnoreLayerCollision(8, 9, true);
    // The pair was set as (8, 9) and is read as (9, 8): the order of the layers makes no
    // difference.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    h.RunFor(1.5f);
    EXPECT_LT(box->GetTransform()->GetPosition().y, -1.0f);
    EXPECT_EQ(Log(box)->Count("CollisionEnter:Ground"), 0);
}

TEST_F(PhysicsTest, ChangingLayersWhileRunningRefiltersThePairs) {
    GameObject* ground = Ground();
    ground->layer = 9;
    Physics::IgnoreLayerCollision(8, 9, true);
    // The box is still on layer 0 here, so the ignored pair of 8 and 9 does not apply and it rests
    // with its centre at half its height, 0.5.
    GameObject* box = Box("Box", {0, 0.5f, 0}, {1, 1, 1}, BodyKind::Dynamic);
    h.RunFor(1.0f);
    ASSERT_NEAR(box->GetTransform()->GetPosition().y, 0.5f, 0.05f) << "layer 0 meets layer 9";
    box->layer = 8;
    // After a second at rest the box may be asleep, and a sleeping body would hang in place
    // although nothing holds it up any more.
    box->GetComponent<Rigidbody>()->WakeUp();
    h.RunFor(0.5f);
    EXPECT_LT(box->GetTransform()->GetPosition().y, -0.2f) << "on layer 8 it falls through";
    EXPECT_EQ(Log(box)->Count("CollisionExit:Ground"), 1);
    Physics::IgnoreLayerCollision(8, 9, false);
    // By now the box is below the surface, so it is lifted back above the ground to show that it
    // lands again.
    box->GetTransform()->SetPosition({0, 2, 0});
    h.RunFor(1.5f);
    EXPECT_NEAR(box->GetTransform()->GetPosition().y, 0.5f, 0.05f) << "the matrix changed back";
}

TEST_F(PhysicsTest, PairSwitchTakesEffectNextStepAndHoldsUntilSwitchedBack) {
    GameObject* ground = Ground();
    GameObject* box = Box("Box", {0, 0.5f, 0}, {1, 1, 1}, BodyKind::Dynamic);
    h.RunFor(0.5f);
    ASSERT_NEAR(box->GetTransform()->GetPosition().y, 0.5f, 0.05f);
    Collider* a = box->GetComponent<Collider>();
    Collider* b = ground->GetComponent<Collider>();
    // The switch is set while the boxes touch, so the running contact must end with an exit. It is
    // read back with the colliders swapped, since it belongs to the pair and not to one side.
    Physics::IgnoreCollision(a, b, true);
    EXPECT_TRUE(Physics::GetIgnoreCollision(b, a));
    box->GetComponent<Rigidbody>()->WakeUp();
    // Free fall for 0.3 s covers about 0.44, taking the centre from 0.5 to roughly 0.06, well
    // under the 0.3 limit.
    h.RunFor(0.3f);
    EXPECT_LT(box->GetTransform()->GetPosition().y, 0.3f) << "sinks into the ground";
    EXPECT_EQ(Log(box)->Count("CollisionExit:Ground"), 1);
    Physics::IgnoreCollision(a, b, false);
    box->GetTransform()->SetPosition({0, 2, 0});
    h.RunFor(1.5f);
    EXPECT_NEAR(box->GetTransform()->GetPosition().y, 0.5f, 0.05f) << "stands on it again";
}

TEST_F(PhysicsTest, SwitchedOffPairsStayOffForFastSmallBodies) {
    // Fast small bodies are swept continuously; the sweep must respect the switch as well.
    for (bool ignored : {false, true}) {
        GameObject* ground = Ground();
        GameObject* pellet = Box("Pellet", {0, 3, 0}, {0.1f, 0.1f, 0.1f}, BodyKind::Dynamic);
        Physics::IgnoreCollision(pellet->GetComponent<Collider>(), ground->GetComponent<Collider>(), ignored);
        // At 60 units a second, a step of 0.02 s carries the pellet 1.2 units, twelve times its
        // own size, so a check at the end positions alone could miss the ground. Stopped, its
        // centre rests near 0.05; let through, it is far below -5 after half a second.
        pellet->GetComponent<Rigidbody>()->SetVelocity({0, -60, 0});
        h.RunFor(0.5f);
        if (ignored)
            EXPECT_LT(pellet->GetTransform()->GetPosition().y, -5.0f);
        else
            EXPECT_NEAR(pellet->GetTransform()->GetPosition().y, 0.05f, 0.05f);
        Object::DestroyImmediate(ground);
        Object::DestroyImmediate(pellet);
    }
}

TEST_F(PhysicsTest, SphereOverlapAndRaysHonourLayerMasks) {
    GameObject* near = Box("Near", {0, 0, 2}, {1, 1, 1}, BodyKind::Kinematic);
    GameObject* far = Box("Far", {0, 0, 6}, {1, 1, 1}, BodyKind::Static, true);
    GameObject* other = Box("Other", {0, 0, 4}, {1, 1, 1}, BodyKind::Static);
    other->layer = 3;
    // The near box spans z from 1.5 to 2.5, so a radius of 1.6 just reaches its face and 1.4 falls
    // short.
    std::vector<Collider*> found = Physics::OverlapSphere({0, 0, 0}, 1.6f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->GetGameObject(), near);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.4f).empty());

    // The direction has length 2 on purpose of the check: distance must still be in world units,
    // from z = -5 to the face at 1.5, which is 6.5 and not 3.25. Hits come back nearest first,
    // although Far was created before Other, and the trigger box counts as a hit.
    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, -5}, {0, 0, 2}, 100.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].transform->GetGameObject(), near);
    EXPECT_NEAR(hits[0].distance, 6.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hits[1].collider->GetGameObject(), other);
    EXPECT_EQ(hits[2].collider->GetGameObject(), far);
    // Eight units from z = -5 end at z = 3, past the near box but short of the next face at 3.5.
    EXPECT_EQ(Physics::RaycastAll({0, 0, -5}, {0, 0, 1}, 8.0f).size(), 1u) << "length limits the ray";
    auto masked = Physics::RaycastAll({0, 0, -5}, {0, 0, 1}, 100.0f, 1 << 3);
    ASSERT_EQ(masked.size(), 1u);
    EXPECT_EQ(masked[0].collider->GetGameObject(), other);

    near->GetTransform()->SetPosition({10, 0, 0});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.6f).empty()) << "queries see moved objects at once";
}

TEST_F(PhysicsTest, RepeatedQueriesSeeEveryMoveResizeAndNewColliderBetweenThem) {
    GameObject* a = Box("A", {0, 0, 0}, {1, 1, 1}, BodyKind::Static);
    EXPECT_TRUE(Physics::OverlapSphere({5, 0, 0}, 1.0f).empty());
    EXPECT_TRUE(Physics::OverlapSphere({5, 0, 0}, 1.0f).empty()) << "nothing changed between the two";
    a->GetTransform()->SetPosition({5, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({5, 0, 0}, 1.0f).size(), 1u) << "moved";
    // Centred at x = 5 and 12 wide, the box now spans -1 to 11 and so crosses the ray at x = 0. At
    // its old width it began at 4.5.
    a->GetComponent<BoxCollider>()->SetSize({12, 1, 1});
    EXPECT_EQ(Physics::RaycastAll({0, 5, 0}, {0, -1, 0}, 10.0f).size(), 1u) << "grown to reach the ray";
    GameObject* b = Box("B", {0, 0, 20}, {1, 1, 1}, BodyKind::Kinematic);
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 20}, 1.0f).size(), 1u) << "added without any move";
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 20}, 1.0f)[0]->GetGameObject(), b);
}

TEST_F(PhysicsTest, QueriesCountTowardsAnIdleKinematicBodyFallingAsleep) {
    // Each query brings the world up to date like a step does, so an unmoved body's idle count
    // includes them: five syncs after its last move it sleeps.
    GameObject* k = Box("K", {0, 0, 0}, {1, 1, 1}, BodyKind::Kinematic);
    auto* body = k->GetComponent<Rigidbody>();
    // The world is stepped directly here so that the number of syncs is known exactly.
    world->FixedStep(0.02f);
    k->GetTransform()->SetPosition({1, 0, 0});
    world->FixedStep(0.02f); // syncs the move
    for (int i = 0; i < 3; i++)
        Physics::RaycastAll({1, 5, 0}, {0, -1, 0}, 10.0f);
    // Three rays and this step make four idle syncs, one too few. The overlap query below adds the
    // fifth, and the step after it puts the body to sleep.
    world->FixedStep(0.02f);
    EXPECT_FALSE(body->IsSleeping()) << "four idle syncs";
    Physics::OverlapSphere({1, 0, 0}, 0.1f);
    world->FixedStep(0.02f);
    EXPECT_TRUE(body->IsSleeping()) << "five idle syncs and a step";
}

TEST_F(PhysicsTest, PhysicsCallsWithoutAWorldLogAndDoNothing) {
    // The message is looked for in this harness's own log, and the query must return an empty list
    // instead of failing.
    Harness bare;
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f).empty());
    EXPECT_TRUE(bare.log.Contains("Physics.OverlapSphere: no physics world is installed"));
}

// Two colliders that forces never move (kinematic or static) have nothing to resolve and report no
// collision; a body switched to dynamic gets its pairs at once (it lands, it does not sink), and
// switched back it leaves them with an exit.
TEST_F(PhysicsTest, OnlyPairsWithAMovingBodyCollide) {
    struct Case {
        const char* name;
        BodyKind mover, other;
        bool collides;
    };
    for (Case c : {Case{"kinematic on static", BodyKind::Kinematic, BodyKind::Static, false},
                   Case{"kinematic through kinematic", BodyKind::Kinematic, BodyKind::Kinematic, false},
                   Case{"dynamic on static", BodyKind::Dynamic, BodyKind::Static, true},
                   Case{"dynamic on kinematic", BodyKind::Dynamic, BodyKind::Kinematic, true}}) {
        SCOPED_TRACE(c.name);
        // The slab's top lies at y = 0 and the mover's underside at 0.45 - 0.5 = -0.05, so they
        // overlap from the start. A missing collision therefore comes from the kinds of body, not
        // from a gap.
        GameObject* other = Box("Other", {0, -0.5f, 0}, {10, 1, 10}, c.other);
        GameObject* mover = Box("Mover", {0, 0.45f, 0}, {1, 1, 1}, c.mover);
        // Kinematic movers slide up to x = 1.45, still above the slab, so they are tested in
        // motion and not just at rest.
        for (int i = 0; i < 30; i++) {
            if (c.mover == BodyKind::Kinematic)
                mover->GetTransform()->SetPosition({0.05f * static_cast<float>(i), 0.45f, 0});
            h.Step();
        }
        EXPECT_EQ(Log(mover)->Count("CollisionEnter:Other"), c.collides ? 1 : 0);
        EXPECT_EQ(Log(other)->Count("CollisionEnter:Mover"), c.collides ? 1 : 0);
        Object::DestroyImmediate(mover);
        Object::DestroyImmediate(other);
    }

    GameObject* ground = Ground();
    GameObject* box = Box("Box", {0, 0.5f, 0}, {1, 1, 1}, BodyKind::Kinematic);
    auto* body = box->GetComponent<Rigidbody>();
    h.RunFor(0.5f);
    ASSERT_EQ(Log(box)->Count("CollisionEnter:Ground"), 0);
    // The box already touches the ground when it turns dynamic. If its pair were not made at once,
    // it would sink instead of staying near 0.5.
    body->SetIsKinematic(false);
    h.RunFor(1.0f);
    EXPECT_NEAR(box->GetTransform()->GetPosition().y, 0.5f, 0.02f) << "stands on the ground";
    EXPECT_EQ(Log(box)->Count("CollisionEnter:Ground"), 1);
    EXPECT_EQ(Log(ground)->Count("CollisionEnter:Box"), 1);
    body->SetIsKinematic(true);
    h.RunFor(0.1f);
    EXPECT_EQ(Log(box)->Count("CollisionExit:Ground"), 1);
    EXPECT_EQ(Log(ground)->Count("CollisionExit:Box"), 1);
}
