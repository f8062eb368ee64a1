/*
 * Loads the registered city scene and probes its navigation mesh at points expected to be on or
 * off it.
 */
#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshSurface.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

TEST(OpponentLevels, TheCityLoadsWithANavigationMeshOverItsStreets) {
    Harness h;
    RegisterContent();
    SceneManager::LoadScene(2);
    h.Step(2);
    auto* surface = FindObjectOfType<NavMeshSurface>();
    // Finding the surface is not enough, as the loop below dereferences its mesh.
    ASSERT_TRUE(surface && surface->GetNavMesh());
    struct Case {
        Vector3 point;
        bool walkable;
    } cases[] = {{{0, 0, 0}, true}, {{-60, 0, 20}, true}, {{95, 0, -95}, true}, {{130, 0, 0}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(surface->GetNavMesh()->Contains(c.point), c.walkable) << c.point.x << ", " << c.point.z;
}
