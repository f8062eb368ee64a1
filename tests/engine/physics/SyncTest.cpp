#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"

#include <functional>

// The world visits only colliders that changed or are still awake, so these check that every way
// a collider can change still reaches Bullet, and that the bookkeeping forgets colliders that go.

namespace {
// Whether a ray straight down from `from` meets a collider of the object named `name`.
bool RayHits(const Vector3& from, const std::string& name) {
    for (const RaycastHit& hit : Physics::RaycastAll(from, {0, -1, 0}, 20.0f))
        if (hit.collider->GetGameObject()->name == name)
            return true;
    return false;
}
} // namespace

TEST_F(PhysicsTest, AMoveByGameCodeReachesTheNextStepAndTheNextQueryEvenAfterSleeping) {
    struct Case {
        BodyKind moved; // the kind of the object game code moves
        BodyKind other; // what it is moved onto
    };
    for (Case c : {Case{BodyKind::Static, BodyKind::Kinematic}, Case{BodyKind::Kinematic, BodyKind::Static},
                   Case{BodyKind::Dynamic, BodyKind::Static}}) {
        SCOPED_TRACE(static_cast<int>(c.moved));
        GameObject* target = Box("Target", {0, 0, 0}, {1, 1, 1}, c.other, c.other == BodyKind::Static);
        GameObject* mover = Box("Mover", {30, 0, 0}, {1, 1, 1}, c.moved, c.other != BodyKind::Static);
        if (c.moved == BodyKind::Dynamic)
            mover->GetComponent<Rigidbody>()->SetUseGravity(false);
        h.RunFor(3.0f); // long enough for everything, the dynamic body too, to fall asleep
        ASSERT_EQ(world->GetAwakeBodyCount(), 0);
        ASSERT_TRUE(RayHits({30, 5, 0}, "Mover"));

        // Through a step alone: the trigger hears the mover arrive on that very step.
        mover->GetTransform()->SetPosition({0, 0, 0});
        world->FixedStep(0.02f);
        EventLog* triggerLog = Log(c.other == BodyKind::Static ? target : mover);
        EXPECT_EQ(triggerLog->lines.size(), 1u);
        EXPECT_EQ(triggerLog->Count("TriggerEnter:" + std::string(c.other == BodyKind::Static ? "Mover" : "Target")),
                  1);

        // Through a query alone, right after the move.
        mover->GetTransform()->SetPosition({-30, 0, 0});
        EXPECT_TRUE(RayHits({-30, 5, 0}, "Mover")) << "seen where it went";
        EXPECT_FALSE(RayHits({0, 5, 0}, "Mover")) << "gone from where it was";
        Object::DestroyImmediate(target);
        Object::DestroyImmediate(mover);
    }
}

TEST_F(PhysicsTest, ChildCollidersFollowTheirParentWhoeverMovesIt) {
    // Moved by game code: a collider two levels below a plain object.
    GameObject* root = h.Create("Root");
    GameObject* middle = h.Create("Middle", root->GetTransform());
    GameObject* leaf = Box("Leaf", {0, 0, 0}, {1, 1, 1}, BodyKind::Static);
    leaf->GetTransform()->SetParent(middle->GetTransform());
    h.RunFor(0.5f);
    root->GetTransform()->SetPosition({10, 0, 0});
    EXPECT_TRUE(RayHits({10, 5, 0}, "Leaf"));
    middle->GetTransform()->SetLocalRotation(Quat::Euler({0, 90, 0}));
    leaf->GetTransform()->SetLocalPosition({0, 0, 3}); // +Z of the turned parent is +X
    EXPECT_TRUE(RayHits({13, 5, 0}, "Leaf"));

    // Moved by the simulation: a collider on a child of a falling body rides along.
    GameObject* body = Box("Body", {0, 10, 20}, {1, 1, 1}, BodyKind::Dynamic);
    GameObject* rider = h.Create("Rider", body->GetTransform());
    {
        BuildScope scope;
        rider->GetTransform()->SetLocalPosition({3, 0, 0});
        rider->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    }
    h.RunFor(0.5f);
    float y = body->GetTransform()->GetPosition().y;
    ASSERT_LT(y, 9.0f) << "the body fell";
    EXPECT_TRUE(RayHits({3, y + 2, 20}, "Rider"));
    std::vector<RaycastHit> hits = Physics::RaycastAll({3, 20, 20}, {0, -1, 0}, 40.0f);
    ASSERT_FALSE(hits.empty());
    EXPECT_NEAR(hits[0].point.y, y + 0.5f, 0.05f) << "the rider's top face is level with the body's";
}

TEST_F(PhysicsTest, StaticAndKinematicCollidersFallAsleepFiveIdleSyncsAfterTheirLastMove) {
    // A sync is a step (S) or a query; a query follows a move of an object without a collider (q)
    // or nothing at all (n). Whichever way they come, the fifth idle sync puts the collider to sleep.
    struct Case {
        BodyKind kind;
        const char* syncs;
    };
    for (Case c :
         {Case{BodyKind::Static, "SSSSS"}, Case{BodyKind::Kinematic, "SSSSS"}, Case{BodyKind::Static, "qqSqS"},
          Case{BodyKind::Kinematic, "qqqqS"}, Case{BodyKind::Static, "nqnqS"}, Case{BodyKind::Kinematic, "SqnqS"}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + c.syncs);
        GameObject* box = Box("Box", {0, 0, 0}, {1, 1, 1}, c.kind);
        GameObject* bystander = h.Create("Bystander");
        for (int i = 0; i < 5; i++) {
            box->GetTransform()->SetPosition({0.1f * i, 0, 0});
            world->FixedStep(0.02f);
            ASSERT_EQ(world->GetAwakeBodyCount(), 1) << "moving keeps it awake";
        }
        std::string done;
        for (char sync : std::string(c.syncs)) {
            if (sync == 'S') {
                world->FixedStep(0.02f);
            } else {
                if (sync == 'q')
                    bystander->GetTransform()->SetPosition({0, 0, float(done.size())});
                EXPECT_TRUE(RayHits({0.4f, 5, 0}, "Box"));
            }
            done += sync;
            if (done.size() < 5) {
                EXPECT_EQ(world->GetAwakeBodyCount(), 1) << "awake after " << done;
            }
        }
        EXPECT_EQ(world->GetAwakeBodyCount(), 0) << "asleep after five idle syncs";
        EXPECT_TRUE(RayHits({0.4f, 5, 0}, "Box")) << "a sleeping collider still answers queries";
        box->GetTransform()->SetPosition({5, 0, 0});
        world->FixedStep(0.02f);
        EXPECT_EQ(world->GetAwakeBodyCount(), 1) << "a move wakes it";
        Object::DestroyImmediate(box);
        Object::DestroyImmediate(bystander);
    }
}

TEST_F(PhysicsTest, ABodyTurnedKinematicWithoutMovingFallsAsleepLikeOneBuiltKinematic) {
    GameObject* go = Box("Body", {0, 5, 0}, {1, 1, 1}, BodyKind::Dynamic);
    auto* rb = go->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    h.RunFor(0.2f);
    ASSERT_FALSE(rb->IsSleeping()) << "a dynamic body waits longer before sleeping";
    rb->SetIsKinematic(true);
    for (int i = 0; i < 6; i++)
        world->FixedStep(0.02f);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(world->GetAwakeBodyCount(), 0);
}

TEST_F(PhysicsTest, AColliderThatLeavesAfterMovingLeavesNothingBehindAndCanComeBack) {
    struct Case {
        const char* how;
        std::function<void(GameObject*)> leave;
        std::function<void(GameObject*)> back; // empty: gone for good
    };
    GameObject* holder = h.Create("Holder");
    std::vector<Case> cases = {
        {"collider destroyed", [](GameObject* go) { Object::DestroyImmediate(go->GetComponent<BoxCollider>()); }, {}},
        {"object destroyed", [](GameObject* go) { Object::DestroyImmediate(go); }, {}},
        {"collider disabled", [](GameObject* go) { go->GetComponent<BoxCollider>()->SetEnabled(false); },
         [](GameObject* go) { go->GetComponent<BoxCollider>()->SetEnabled(true); }},
        {"object deactivated", [](GameObject* go) { go->SetActive(false); },
         [](GameObject* go) { go->SetActive(true); }},
        {"parent deactivated",
         [](GameObject* go) { go->GetTransform()->GetParent()->GetGameObject()->SetActive(false); },
         [](GameObject* go) { go->GetTransform()->GetParent()->GetGameObject()->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        for (BodyKind kind : {BodyKind::Static, BodyKind::Kinematic, BodyKind::Dynamic}) {
            GameObject* go = Box("Gone", {0, 0, 0}, {1, 1, 1}, kind);
            go->GetTransform()->SetParent(holder->GetTransform());
            GameObject* stay = Box("Stay", {0, 0, 10}, {1, 1, 1}, BodyKind::Static);
            world->FixedStep(0.02f);
            // Queued by a move, a layer change and a shape change, then gone before the next sync.
            go->GetTransform()->SetPosition({3, 0, 0});
            go->layer = 4;
            go->GetComponent<BoxCollider>()->SetSize({2, 2, 2});
            c.leave(go);
            world->FixedStep(0.02f);
            EXPECT_FALSE(RayHits({3, 5, 0}, "Gone"));
            stay->GetTransform()->SetPosition({0, 0, 12});
            EXPECT_TRUE(RayHits({0, 5, 12}, "Stay")) << "the others still sync";
            if (c.back) {
                // Moved while away: back in the world where it is now.
                go->GetTransform()->SetPosition({6, 0, 0});
                c.back(go);
                EXPECT_TRUE(RayHits({6, 5, 0}, "Gone"));
                world->FixedStep(0.02f);
                EXPECT_TRUE(RayHits({6, 5, 0}, "Gone"));
                Object::DestroyImmediate(go);
            }
            Object::DestroyImmediate(stay);
            world->FixedStep(0.02f);
        }
    }
    EXPECT_EQ(world->GetColliderCount(), 0);
}

TEST_F(PhysicsTest, ALayerChangeAloneRefiltersThePairsOnTheNextStep) {
    // Nothing moves: only the layer tells the world to look at the box again.
    GameObject* ground = Ground();
    ground->layer = 9;
    Physics::IgnoreLayerCollision(8, 9, true);
    GameObject* box = Box("Box", {0, 0.3f, 0}, {1, 1, 1}, BodyKind::Dynamic, true);
    box->GetComponent<Rigidbody>()->SetUseGravity(false);
    h.RunFor(0.2f);
    ASSERT_EQ(Log(box)->Count("TriggerEnter:Ground"), 1);
    box->layer = 8;
    world->FixedStep(0.02f);
    EXPECT_EQ(Log(box)->Count("TriggerExit:Ground"), 1) << "the pair went at once";
    box->layer = 0;
    world->FixedStep(0.02f);
    EXPECT_EQ(Log(box)->Count("TriggerEnter:Ground"), 2) << "and came back at once";
}

TEST_F(PhysicsTest, ARestingPairSwitchedOffWhileAsleepEndsOnTheNextStep) {
    // Resting pairs are not filtered again each step; each way of refusing the pair must still end it.
    struct Case {
        const char* how;
        int boxLayer;
        bool matrixIgnoresFromStart;
        std::function<void(Collider* box, Collider* zone)> switchOff;
    };
    const Case cases[] = {
        {"pair switch", 8, false, [](Collider* box, Collider* zone) { Physics::IgnoreCollision(box, zone, true); }},
        {"layer change", 0, true, [](Collider* box, Collider*) { box->GetGameObject()->layer = 8; }},
        {"layer matrix", 8, false, [](Collider*, Collider*) { Physics::IgnoreLayerCollision(8, 9, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Physics::IgnoreLayerCollision(8, 9, c.matrixIgnoresFromStart);
        GameObject* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, BodyKind::Static, true);
        zone->layer = 9;
        GameObject* box = Box("Box", {0, 0, 0}, {1, 1, 1}, BodyKind::Kinematic);
        box->layer = c.boxLayer;
        h.RunFor(0.5f);
        ASSERT_EQ(Log(zone)->Count("TriggerEnter:Box"), 1);
        ASSERT_EQ(world->GetAwakeBodyCount(), 0) << "both sides rest";
        Log(zone)->lines.clear();
        world->FixedStep(0.02f);
        EXPECT_TRUE(Log(zone)->lines.empty()) << "a resting pair hears nothing";
        c.switchOff(box->GetComponent<Collider>(), zone->GetComponent<Collider>());
        world->FixedStep(0.02f);
        EXPECT_EQ(Log(zone)->lines, std::vector<std::string>{"TriggerExit:Box"});
        EXPECT_EQ(Log(box)->Count("TriggerExit:Zone"), 1);
        world->FixedStep(0.02f);
        EXPECT_EQ(Log(zone)->lines.size(), 1u) << "ended once";
        Object::DestroyImmediate(zone);
        Object::DestroyImmediate(box);
    }
}

TEST_F(PhysicsTest, OnlyBodiesThatAreDynamicNowHaveTheirPoseWrittenBack) {
    // Each body is switched along a path of kinds; at the end a dynamic one falls, a kinematic one
    // stays where game code put it.
    struct Case {
        std::vector<BodyKind> kinds; // kinds in turn, one step apart; the last is tested
        bool reEnable;               // the body is switched off and on again before the last kind
    };
    const Case cases[] = {
        {{BodyKind::Dynamic, BodyKind::Kinematic}, false},
        {{BodyKind::Kinematic, BodyKind::Dynamic}, false},
        {{BodyKind::Dynamic, BodyKind::Kinematic, BodyKind::Dynamic}, false},
        {{BodyKind::Dynamic, BodyKind::Kinematic}, true},
        {{BodyKind::Kinematic, BodyKind::Dynamic}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kinds.size() << " kinds, re-enabled " << c.reEnable);
        GameObject* go = Box("Body", {0, 10, 0}, {1, 1, 1}, c.kinds[0]);
        auto* rb = go->GetComponent<Rigidbody>();
        for (BodyKind kind : c.kinds) {
            if (c.reEnable && kind == c.kinds.back()) {
                rb->SetEnabled(false);
                world->FixedStep(0.02f);
                rb->SetEnabled(true);
            }
            rb->SetIsKinematic(kind == BodyKind::Kinematic);
            world->FixedStep(0.02f);
        }
        go->GetTransform()->SetPosition({5, 10, 0});
        rb->WakeUp();
        for (int i = 0; i < 20; i++)
            world->FixedStep(0.02f);
        Vector3 p = go->GetTransform()->GetPosition();
        EXPECT_FLOAT_EQ(p.x, 5.0f) << "moved by game code first";
        if (c.kinds.back() == BodyKind::Dynamic)
            EXPECT_LT(p.y, 9.5f) << "falls";
        else
            EXPECT_FLOAT_EQ(p.y, 10.0f) << "stays";
        Object::DestroyImmediate(go);
    }
    GameObject* dying = Box("Dying", {0, 10, 0}, {1, 1, 1}, BodyKind::Dynamic);
    world->FixedStep(0.02f);
    Object::DestroyImmediate(dying);
    world->FixedStep(0.02f); // nothing left to write back
    EXPECT_EQ(world->GetColliderCount(), 0);
}

// A ray cast between two steps tests what moved since the last sync where it is now, without
// pushing it into Bullet: the hits (which, how far, where and facing what) are those a ray cast
// right after a sync finds.
TEST_F(PhysicsTest, ARayBetweenStepsFindsWhatASyncedRayFinds) {
    struct Case {
        const char* name;
        BodyKind kind;
        std::function<void(Transform*)> change;
    };
    for (const Case& c : {Case{"kinematic moved and turned", BodyKind::Kinematic,
                               [](Transform* t) {
                                   t->SetPositionAndRotation({0.3f, 0.2f, 0.1f}, Quat::Euler({0.0f, 30.0f, 20.0f}));
                               }},
                          Case{"static moved", BodyKind::Static,
                               [](Transform* t) {
                                   t->SetPosition({0.2f, 0.5f, 0});
                               }},
                          Case{"kinematic grown", BodyKind::Kinematic,
                               [](Transform* t) {
                                   t->SetLocalScale({2.0f, 3.0f, 2.0f});
                               }},
                          Case{"unmoved", BodyKind::Kinematic, [](Transform*) {}}}) {
        SCOPED_TRACE(c.name);
        GameObject* box = Box("Box", {0, 0, 0}, {1, 1, 1}, c.kind);
        GameObject* wall = Box("Wall", {0, -2, 0}, {4, 1, 4}, BodyKind::Static);
        world->FixedStep(0.02f);
        c.change(box->GetTransform());
        auto cast = [] { return Physics::RaycastAll({0.45f, 5, 0.2f}, {0, -1, -0.1f}, 20.0f); };
        std::vector<RaycastHit> between = cast();
        world->Sync();
        std::vector<RaycastHit> synced = cast();
        ASSERT_EQ(between.size(), synced.size());
        ASSERT_EQ(synced.size(), 2u) << "the box and the wall under it";
        for (size_t i = 0; i < synced.size(); i++) {
            EXPECT_EQ(between[i].collider, synced[i].collider);
            EXPECT_NEAR(between[i].distance, synced[i].distance, 1e-5f);
            EXPECT_NEAR(glm::length(between[i].point - synced[i].point), 0.0f, 1e-5f);
            EXPECT_NEAR(glm::length(between[i].normal - synced[i].normal), 0.0f, 1e-5f);
        }
        Object::DestroyImmediate(box);
        Object::DestroyImmediate(wall);
    }
}
