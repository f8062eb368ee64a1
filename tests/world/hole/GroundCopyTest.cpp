/*
 * Checks the outline drawn for a hole's opening and the private ground mesh that is cut with it.
 * The scenario tests move or scale a hole, run physics steps, and then cast rays straight down to
 * see where the copy is open or solid. The last one looks at which of the two grounds an object
 * collides with as a hole comes near.
 */
#include "HoleFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "world/hole/DrawPolygonToCircle.h"
#include "world/hole/OnChangePosition.h"

#include <cmath>

namespace {
// Whether the hole's private ground copy is solid straight below (x, z).
bool CopySolidAt(OnChangePosition* change, float x, float z) {
    // The ray runs from y 1 to y -1 and collects every hit, because the real ground lies there too
    // and could hide the copy from a single-hit cast.
    for (const RaycastHit& hit : Physics::RaycastAll({x, 1, z}, {0, -1, 0}, 2.0f))
        if (hit.collider == change->generateMeshCollider.Get())
            return true;
    return false;
}
} // namespace

TEST(DrawPolygonToCircleTest, WritesOneCounterClockwiseCircleIntoPathZero) {
    Harness h;
    GameObject* go = h.Create("Outline");
    PolygonCollider2D* poly;
    {
        BuildScope scope;
        poly = go->AddComponent<PolygonCollider2D>();
        // Two old paths are put in first, so the test also shows that drawing replaces path 0 and
        // drops path 1.
        poly->SetPath(0, {{5, 5}, {6, 5}, {6, 6}});
        poly->SetPath(1, {{7, 7}, {8, 7}, {8, 8}});
        go->AddComponent<DrawPolygonToCircle>()->polyCollider = poly;
    }
    h.Step();
    ASSERT_EQ(poly->GetPathCount(), 1);
    const Path2D& p = poly->GetPath(0);
    // Sixty points stand 360 / 60 = 6 degrees apart, which is why p[1] is compared with the cosine
    // and sine of 6 degrees.
    ASSERT_EQ(p.size(), 60u);
    EXPECT_FLOAT_EQ(p[0].x, 1.0f);
    EXPECT_FLOAT_EQ(p[0].y, 0.0f);
    EXPECT_NEAR(p[1].x, std::cos(6.0 * M_PI / 180.0), 1e-6);
    EXPECT_NEAR(p[1].y, std::sin(6.0 * M_PI / 180.0), 1e-6);
    EXPECT_GT(SignedArea(p), 0.0f);
}

TEST_F(HoleScenario, StandingHoleKeepsItsCopyAndAMovedOneHasItsOpeningOneStepLater) {
    HoleController* hole = level.AddHole({0, 0, 0}, 2.0f, &table);
    auto* change = hole->GetComponent<OnChangePosition>();
    Steps(1);
    ASSERT_EQ(change->GetRebuildCount(), 1);
    // This shared pointer keeps the first mesh alive, so a use count of 1 after the move means the
    // component no longer holds it.
    auto firstMesh = change->generatedMesh;
    Steps(50);
    EXPECT_EQ(change->GetRebuildCount(), 1) << "standing still costs nothing";
    EXPECT_EQ(change->generatedMesh, firstMesh);
    EXPECT_FALSE(CopySolidAt(change, 0, 0));
    EXPECT_TRUE(CopySolidAt(change, 5, 3));

    hole->GetTransform()->SetPosition({5, 0, 3});
    Steps(1);
    EXPECT_EQ(change->GetRebuildCount(), 2);
    EXPECT_NE(change->generatedMesh, firstMesh);
    EXPECT_EQ(firstMesh.use_count(), 1) << "the old mesh is let go";
    EXPECT_FALSE(CopySolidAt(change, 5, 3)) << "the opening moved under the hole";
    EXPECT_TRUE(CopySolidAt(change, 0, 0));
}

TEST_F(HoleScenario, OpeningRadiusIsHalfTheHolesScale) {
    HoleController* hole = level.AddHole({2, 0, -3}, 4.0f, &table);
    auto* change = hole->GetComponent<OnChangePosition>();
    Steps(1);
    // The opening follows the scale, not this size: scale 4 gives a radius of 2, although the hole
    // measures about 3.508.
    EXPECT_NEAR(hole->GetSize(), 3.508f, 1e-3f);
    // Samples lie 0.05 to either side of the radius of 2, at 1.95 and 2.05, in four directions
    // around the hole's own centre rather than the origin.
    for (float angle : {0.0f, 1.0f, 2.5f, 4.0f}) {
        float c = std::cos(angle), s = std::sin(angle);
        EXPECT_FALSE(CopySolidAt(change, 2 + 1.95f * c, -3 + 1.95f * s)) << angle;
        EXPECT_TRUE(CopySolidAt(change, 2 + 2.05f * c, -3 + 2.05f * s)) << angle;
    }
}

TEST_F(HoleScenario, ObjectsSwitchFromTheRealGroundToTheCopyInsideTheTrigger) {
    HoleController* hole = level.AddHole({0, 0, 0}, 2.0f, &table);
    auto* change = hole->GetComponent<OnChangePosition>();
    Obstacle* far = level.AddBox({10, 0, 0}, {0.5f, 0.5f, 0.5f});
    Steps(2);
    Collider* c = far->boxCollider.Get();
    EXPECT_TRUE(Physics::GetIgnoreCollision(c, change->generateMeshCollider.Get())) << "scanned on the first frame";
    EXPECT_FALSE(Physics::GetIgnoreCollision(c, level.groundCollider));
    hole->GetTransform()->SetPosition({9.2f, 0, 0}); // overlaps, but a rival would be needed to keep it
    Steps(2);
    // Both pairs have to flip together. An object ignoring neither ground would still stand on the
    // real one over the opening, and one ignoring both would have no floor.
    EXPECT_TRUE(Physics::GetIgnoreCollision(c, level.groundCollider));
    EXPECT_FALSE(Physics::GetIgnoreCollision(c, change->generateMeshCollider.Get()));
}
