#include "content/templates/HoleGroundLink.h"
#include "content/templates/MatchTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/Harness.h"
#include "world/hole/OnChangePosition.h"

#include <cmath>
#include <gtest/gtest.h>

// The player's hole from its template on a square ground: its ground copy is a patch of the
// ground around the opening, wherever the hole goes and however big it gets.
class GroundPatchTest : public testing::Test {
protected:
    static constexpr float HALF = 30.0f;
    Harness h;
    PhysicsWorld* world = PhysicsWorld::Install(h.engine);
    GameObject* hole = nullptr;
    OnChangePosition* change = nullptr;

    GroundPatchTest() {
        {
            BuildScope scope;
            GameObject* ground = h.Create(HoleGroundLink::GROUND_NAME);
            ground->GetTransform()->SetPosition({0, -0.5f, 0});
            ground->AddComponent<BoxCollider>()->SetSize({2 * HALF, 1, 2 * HALF});
        }
        RegisterMatchTemplates();
        hole = Instantiate(Resources::Load("HolePrefabs/Player/Player"), Vector3{0.0f}, Quat::Identity());
        change = hole->GetComponent<OnChangePosition>();
    }

    bool CopySolidAt(float x, float z) {
        for (const RaycastHit& hit : Physics::RaycastAll({x, 1, z}, {0, -1, 0}, 2.0f))
            if (hit.collider == change->generateMeshCollider.Get())
                return std::abs(hit.point.y) < 1e-3f;
        return false;
    }

    // The copy as it must be: open inside the opening, solid around it on the ground, and nothing
    // past the patch.
    void ExpectCopyAroundHole(const char* where) {
        Vector3 c = hole->GetTransform()->GetPosition();
        float scale = hole->GetTransform()->GetLocalScale().x;
        float radius = 0.5f * scale;
        float reach = 0.5f * scale * HoleGroundLink::PATCH_RADII + HoleGroundLink::PATCH_MARGIN;
        auto onGround = [](float x, float z) { return std::abs(x) < HALF && std::abs(z) < HALF; };
        // Points a hair from the ground's edge may go either way.
        auto nearEdge = [](Vector2 p) {
            return std::abs(std::abs(p.x) - HALF) < 0.05f || std::abs(std::abs(p.y) - HALF) < 0.05f;
        };
        ASSERT_FALSE(CopySolidAt(c.x, c.z)) << where;
        for (int k = 0; k < 8; k++) {
            float a = 0.785398f * k + 0.1f;
            Vector2 d{std::cos(a), std::sin(a)};
            Vector2 in = Vector2{c.x, c.z} + (radius - 0.15f) * d;
            Vector2 out = Vector2{c.x, c.z} + (radius + 0.15f) * d;
            ASSERT_FALSE(CopySolidAt(in.x, in.y)) << where << ", inside the rim towards " << k;
            if (!nearEdge(out)) {
                ASSERT_EQ(CopySolidAt(out.x, out.y), onGround(out.x, out.y))
                    << where << ", outside the rim towards " << k;
            }
        }
        for (Vector2 d : {Vector2{1, 0}, Vector2{0, 1}, Vector2{-1, 0}, Vector2{0, -1}}) {
            Vector2 edge = Vector2{c.x, c.z} + (reach - 0.2f) * d;
            Vector2 past = Vector2{c.x, c.z} + (reach + 0.3f) * d;
            if (!nearEdge(edge)) {
                ASSERT_EQ(CopySolidAt(edge.x, edge.y), onGround(edge.x, edge.y)) << where << ", patch edge";
            }
            ASSERT_FALSE(CopySolidAt(past.x, past.y)) << where << ", past the patch";
        }
    }

    // Moves the hole `by` per physics step, `steps` times, checking the copy after each; returns how
    // many shapes the copy's collider built meanwhile.
    int Drive(Vector3 by, int steps, float growPerStep, const char* where) {
        MeshCollider* copy = change->generateMeshCollider.Get();
        int before = copy->GetShapeBuildCount();
        for (int i = 0; i < steps; i++) {
            Transform* t = hole->GetTransform();
            t->SetPosition(t->GetPosition() + by);
            t->SetLocalScale(t->GetLocalScale() + growPerStep);
            int step = Time::fixedStepCount;
            while (Time::fixedStepCount == step)
                h.Step();
            ExpectCopyAroundHole(where);
            if (testing::Test::HasFatalFailure())
                return -1;
        }
        return copy->GetShapeBuildCount() - before;
    }
};

TEST_F(GroundPatchTest, CopyIsThePatchAroundTheOpeningAfterEveryStep) {
    h.Step(2);
    ExpectCopyAroundHole("standing");
    EXPECT_EQ(Drive({0.15f, 0, 0.05f}, 60, 0.0f, "driving in the open"), 0) << "the patch only moved";
    EXPECT_GT(Drive({0, 0, -0.1f}, 20, 0.05f, "growing while driving"), 10);
    // To the ground's edge and along it, then into its corner: the patch is clipped.
    Drive({0.2f, 0, 0}, 80, 0.0f, "towards the edge");
    Drive({0, 0, 0.2f}, 120, 0.0f, "along the edge");
    Drive({0.05f, 0, 0.05f}, 60, 0.0f, "into the corner");
    Drive({-0.3f, 0, -0.3f}, 80, 0.0f, "back out");
}
