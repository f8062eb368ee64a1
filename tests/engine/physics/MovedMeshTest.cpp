#include "Outlines.h"
#include "PhysicsFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

// A flat mesh collider whose mesh is replaced while running, the way a ground patch follows its
// hole: a replacement that is the built mesh moved as a whole moves the built shape; anything else
// builds a new one. Either way the collider must be exactly the new mesh.
namespace {
constexpr int SIDES = 24;

// A patch of ground around an opening, as a hole's ground copy has it.
std::shared_ptr<CollisionMesh> Patch(Vector2 centre, float radius = 1.0f, float reach = 6.0f) {
    return BuildFilledMesh({Rectangle(centre - reach, centre + reach), Circle(centre, radius, SIDES)});
}

std::shared_ptr<CollisionMesh> Moved(const CollisionMesh& mesh, Vector3 by) {
    auto out = std::make_shared<CollisionMesh>(mesh);
    for (Vector3& v : out->vertices)
        v += by;
    return out;
}

// Whether the flat mesh covers the 2D point (x, y), by its own triangles.
bool Covers(const CollisionMesh& mesh, Vector2 p) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3& a = mesh.vertices[mesh.indices[i]];
        const Vector3& b = mesh.vertices[mesh.indices[i + 1]];
        const Vector3& c = mesh.vertices[mesh.indices[i + 2]];
        auto side = [&](const Vector3& u, const Vector3& v) {
            return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
        };
        if (side(a, b) > 0 && side(b, c) > 0 && side(c, a) > 0)
            return true;
    }
    return false;
}
} // namespace

class MovedMeshTest : public PhysicsTest {
protected:
    // The copy lies like a hole's: its 2D (x, y) on the ground's (x, z).
    MeshCollider* Copy(std::shared_ptr<const CollisionMesh> mesh) {
        BuildScope scope;
        GameObject* go = h.Create("Copy");
        go->GetTransform()->SetRotation(Quat::Euler(90, 0, 0));
        auto* collider = go->AddComponent<MeshCollider>();
        collider->SetSharedMesh(std::move(mesh));
        go->AddComponent<EventLog>();
        return collider;
    }
    // The height where a ray down at (x, z) meets the copy, or NaN.
    static float SolidBelow(MeshCollider* copy, float x, float z) {
        for (const RaycastHit& hit : Physics::RaycastAll({x, 1, z}, {0, -1, 0}, 2.0f, ~0))
            if (hit.collider == copy)
                return hit.point.y;
        return NAN;
    }
    // Rays on a grid over the patch agree with the mesh's own triangles, and meet them at their
    // height (the mesh's z is the ground's -y).
    static void ExpectCollidesAs(MeshCollider* copy, const CollisionMesh& mesh, const char* what) {
        float height = mesh.vertices.empty() ? 0.0f : -mesh.vertices[0].z;
        int checked = 0;
        for (float x = -9.93f; x < 10; x += 0.31f)
            for (float z = -9.91f; z < 10; z += 0.29f) {
                bool covered = Covers(mesh, {x, z});
                // Points a hair from an edge may go either way.
                if (covered != Covers(mesh, {x + 0.02f, z}) || covered != Covers(mesh, {x, z + 0.02f}) ||
                    covered != Covers(mesh, {x - 0.02f, z}) || covered != Covers(mesh, {x, z - 0.02f}))
                    continue;
                checked++;
                float y = SolidBelow(copy, x, z);
                ASSERT_EQ(!std::isnan(y), covered) << what << " at " << x << ", " << z;
                if (covered) {
                    ASSERT_NEAR(y, height, 1e-3f) << what << " at " << x << ", " << z;
                }
            }
        EXPECT_GT(checked, 3000) << what;
    }
};

TEST_F(MovedMeshTest, ReplacementsRebuildOnlyWhenTheShapeChanged) {
    auto base = Patch({0.5f, -0.5f});
    auto jittered = Moved(*base, {1.5f, -2.0f, 0.0f});
    jittered->vertices[3].x += 5e-5f;
    auto bent = Moved(*base, {1.5f, -2.0f, 0.0f});
    bent->vertices[5].y += 0.3f;
    auto reordered = std::make_shared<CollisionMesh>(*base);
    std::rotate(reordered->indices.begin(), reordered->indices.begin() + 3, reordered->indices.end());
    struct Case {
        const char* what;
        std::shared_ptr<CollisionMesh> replacement;
        bool rebuilt;
    };
    std::vector<Case> cases = {
        {"moved as a whole", Moved(*base, {2.5f, 1.25f, 0.0f}), false},
        {"moved the other way", Moved(*base, {-3.0f, 0.0f, 0.0f}), false},
        {"moved within float noise", jittered, false},
        {"opening grown", Patch({0.5f, -0.5f}, 1.6f), true},
        {"one vertex moved off", bent, true},
        {"same vertices, triangles in another order", reordered, true},
        {"lifted off its plane", Moved(*base, {0.0f, 0.0f, 0.5f}), false},
        {"emptied", std::make_shared<CollisionMesh>(), true},
    };
    for (const Case& c : cases) {
        MeshCollider* copy = Copy(base);
        h.Step();
        ExpectCollidesAs(copy, *base, "before");
        int builds = copy->GetShapeBuildCount();
        copy->SetSharedMesh(c.replacement);
        h.Step();
        EXPECT_EQ(copy->GetShapeBuildCount() - builds, c.rebuilt ? 1 : 0) << c.what;
        ExpectCollidesAs(copy, *c.replacement, c.what);
        Object::DestroyImmediate(copy->GetGameObject());
    }
}

TEST_F(MovedMeshTest, MovesAddUpFromTheBuiltMeshNotFromTheLastOne) {
    // Each mesh differs from the one before by less than the noise allowed: a comparison with the
    // previous mesh alone would never rebuild while the opening keeps growing.
    MeshCollider* copy = Copy(Patch({0, 0}, 1.0f));
    h.Step();
    int builds = copy->GetShapeBuildCount();
    for (int i = 1; i <= 40; i++) {
        copy->SetSharedMesh(Patch({0, 0}, 1.0f + 4e-5f * i));
        h.Step();
    }
    EXPECT_GT(copy->GetShapeBuildCount(), builds);
    auto last = Patch({0.2f, 0.1f}, 1.0f + 4e-5f * 40);
    copy->SetSharedMesh(last);
    h.Step();
    ExpectCollidesAs(copy, *last, "grown, then moved");
}

// A box standing on the patch while the patch slides under it step by step keeps its one contact;
// once the opening comes under it, it drops.
TEST_F(MovedMeshTest, BoxOnAPatchMovedStepByStepKeepsStandingUntilTheOpeningReachesIt) {
    auto base = Patch({0, 0}, 1.0f, 8.0f);
    MeshCollider* copy = Copy(base);
    GameObject* box = Box("Box", {4, 0.6f, 0}, {0.5f, 0.5f, 0.5f}, BodyKind::Dynamic);
    auto* body = box->GetComponent<Rigidbody>();
    h.RunFor(1.0f);
    ASSERT_NEAR(box->GetTransform()->GetPosition().y, 0.25f, 0.02f);
    ASSERT_EQ(Log(box)->Count("CollisionEnter:Copy"), 1);
    int builds = copy->GetShapeBuildCount();
    for (int i = 1; i <= 90; i++) {
        copy->SetSharedMesh(Moved(*base, {0.02f * i, 0.0f, 0.0f}));
        body->WakeUp();
        h.Step();
        ASSERT_NEAR(box->GetTransform()->GetPosition().y, 0.25f, 0.04f) << "step " << i;
    }
    EXPECT_EQ(copy->GetShapeBuildCount(), builds) << "the built shape was moved, not rebuilt";
    EXPECT_EQ(Log(box)->Count("CollisionEnter:Copy"), 1);
    EXPECT_EQ(Log(box)->Count("CollisionExit:Copy"), 0);
    EXPECT_EQ(Log(copy->GetGameObject())->Count("CollisionEnter:Box"), 1);
    EXPECT_GT(Log(box)->Count("CollisionStay:Copy"), 90);
    Vector3 p = box->GetTransform()->GetPosition();
    EXPECT_NEAR(p.x, 4.0f, 0.05f) << "a static patch carries nothing along";

    copy->SetSharedMesh(Moved(*base, {p.x, p.z, 0.0f}));
    body->WakeUp();
    h.RunFor(1.0f);
    EXPECT_LT(box->GetTransform()->GetPosition().y, -1.0f) << "fell through the moved opening";
    EXPECT_EQ(Log(box)->Count("CollisionExit:Copy"), 1);
}

// A static collider that moves keeps some slack around it in the broad phase: bodies must still
// meet it exactly when they touch it, not before and not after, and rays find it where it is.
TEST_F(PhysicsTest, StaticColliderMovedInSmallStepsMeetsBodiesExactlyWhenItTouchesThem) {
    for (float step : {0.01f, 0.07f, 0.3f}) {
        SCOPED_TRACE(testing::Message() << "steps of " << step);
        GameObject* mover = Box("Mover", {-4, 0, 0}, {1, 1, 1}, BodyKind::Static, true);
        GameObject* target = Box("Target", {0, -0.2f, 0}, {1, 1, 1}, BodyKind::Kinematic); // below the mover's top
        h.Step(10);                                                                        // both asleep
        int entered = -1, exited = -1;
        for (int i = 1; i * step <= 8.0f; i++) {
            float x = -4.0f + i * step;
            mover->GetTransform()->SetPosition({x, 0, 0});
            int steps = world->GetStepCount();
            while (world->GetStepCount() == steps)
                h.Step();
            // Contact margins blur the moment of touching by a few centimetres.
            bool touching = std::abs(x) < 0.97f;
            bool apart = std::abs(x) > 1.03f;
            int enters = Log(target)->Count("TriggerEnter:Mover"), exits = Log(target)->Count("TriggerExit:Mover");
            if (enters == 1 && entered < 0)
                entered = i;
            if (exits == 1 && exited < 0)
                exited = i;
            if (touching) {
                ASSERT_TRUE(enters == 1 && exits == 0) << "at " << x;
            }
            if (apart) {
                ASSERT_EQ(enters, exits) << "at " << x;
            }
            auto hits = Physics::RaycastAll({x, 5, 0.2f}, {0, -1, 0}, 10.0f, ~0);
            ASSERT_FALSE(hits.empty()) << "at " << x;
            EXPECT_EQ(hits[0].collider, mover->GetComponent<Collider>()) << "at " << x;
            auto behind = Physics::RaycastAll({x - 0.8f, 5, 0.2f}, {0, -1, 0}, 10.0f, ~0);
            for (const RaycastHit& hit : behind)
                EXPECT_NE(hit.collider, mover->GetComponent<Collider>()) << "left behind at " << x;
        }
        EXPECT_GT(entered, 0);
        EXPECT_GT(exited, entered);
        Object::DestroyImmediate(mover);
        Object::DestroyImmediate(target);
    }
}

// A body asleep on the patch does not feel the patch moving; woken, it meets the patch where it is
// now, not where it was when it fell asleep. Triggers moved over it still hear it.
TEST_F(MovedMeshTest, SleepingBoxMeetsThePatchWhereItIsOnceWoken) {
    auto base = Patch({0, 0}, 1.0f, 8.0f);
    MeshCollider* copy = Copy(base);
    GameObject* box = Box("Box", {4, 0.3f, 0}, {0.5f, 0.5f, 0.5f}, BodyKind::Dynamic);
    auto* body = box->GetComponent<Rigidbody>();
    ASSERT_TRUE(h.RunUntil([&] { return body->IsSleeping(); }, 5.0f));
    for (int i = 1; i <= 20; i++) {
        copy->SetSharedMesh(Moved(*base, {0.2f * i, 0.0f, 0.0f})); // the opening ends under the box
        h.Step();
    }
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_NEAR(box->GetTransform()->GetPosition().y, 0.25f, 0.04f);
    GameObject* sweeper = Box("Sweeper", {8, 0, 0}, {1, 1, 1}, BodyKind::Static, true);
    for (int i = 1; i <= 30; i++) {
        sweeper->GetTransform()->SetPosition({8.0f - 0.2f * i, 0.0f, 0.0f});
        h.Step();
    }
    EXPECT_EQ(Log(sweeper)->Count("TriggerEnter:Box"), 1) << "a trigger is heard by a sleeping body";
    body->WakeUp();
    h.RunFor(1.0f);
    EXPECT_LT(box->GetTransform()->GetPosition().y, -1.0f) << "fell through the opening that moved under it";
}
