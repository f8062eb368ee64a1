/*
 * Checks the way from geometry to a mesh: BuildNavMesh called directly with good and bad input,
 * the surface component that logs a failed build, and the cache that spares a reloaded level a
 * second build. On failure BuildNavMesh returns no mesh and puts the reason in the error string,
 * and the surface's log line carries that same reason. The cache and the scene list are static, so
 * the reload test clears them before it starts.
 */
#include "NavFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"

#include <gtest/gtest.h>

TEST(NavMeshBuild, FlatGroundIsWalkableAtItsOwnHeight) {
    for (float height : {0.0f, 3.0f, -2.5f}) {
        NavMeshGeometry g;
        g.AddGroundRectangle({-20, -20}, {20, 20}, height);
        std::string error;
        auto mesh = BuildNavMesh(g, {}, error);
        ASSERT_TRUE(mesh) << error;
        EXPECT_GT(mesh->PolygonCount(), 0);
        // The point is 5 above the ground and the search reaches 10 in height, so the hit should
        // change only y and keep x and z.
        NavMeshLocation hit = mesh->SamplePosition({3.0f, height + 5.0f, -4.0f}, {1, 10, 1});
        ASSERT_TRUE(hit.IsValid());
        EXPECT_FLOAT_EQ(hit.position.x, 3.0f);
        EXPECT_FLOAT_EQ(hit.position.z, -4.0f);
        EXPECT_NEAR(hit.position.y, height, 0.01f) << "surface height " << height;
        // x = 60 is 40 beyond the ground's edge, far outside the search reach of 5.
        EXPECT_FALSE(mesh->SamplePosition({60.0f, height, 0.0f}, {5, 10, 5}).IsValid());
    }
}

TEST(NavMeshBuild, BadGeometryGivesNoMeshAndAReason) {
    NavMeshGeometry wallOnly;
    wallOnly.AddTriangle({0, 0, 0}, {0, 5, 0}, {5, 0, 0}); // vertical: nothing to stand on
    NavMeshGeometry facingDown;
    // The order of the corners decides which side faces up: (10, 0, 0) x (0, 0, 10) = (0, -100,
    // 0), a normal that points down.
    facingDown.AddTriangle({0, 0, 0}, {10, 0, 0}, {0, 0, 10});
    NavMeshBuildSettings zeroCells;
    zeroCells.cellSize = 0.0f;
    struct Case {
        const char* name;
        NavMeshGeometry geometry;
        NavMeshBuildSettings settings;
        const char* reason;
    } cases[] = {
        {"empty", {}, {}, "the geometry has no triangles"},
        {"wall only", wallOnly, {}, "nothing in the geometry is walkable"},
        {"facing down", facingDown, {}, "nothing in the geometry is walkable"},
        {"zero cells", Floor(10), zeroCells, "the cell size and height must be positive"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BuildNavMesh(c.geometry, c.settings, error)) << c.name;
        EXPECT_EQ(error, c.reason) << c.name;
    }
}

TEST(NavMeshBuild, SurfaceWithoutWalkableGroundLogsAndKeepsNoMesh) {
    Harness h;
    NavMeshSurface* surface = BuildSurface(h, NavMeshGeometry{}, "Empty ground");
    EXPECT_FALSE(surface->GetNavMesh());
    EXPECT_TRUE(h.log.Contains("Navigation mesh of Empty ground not built: the geometry has no triangles!!!"));
}

TEST(NavMeshBuild, ALevelLoadedAgainReusesItsMesh) {
    NavMeshCache::Clear();
    // Taken after the clearing and compared as a difference, so builds made by earlier tests do
    // not count.
    int before = NavMeshCache::BuildCount();
    Harness h;
    SceneManager::ClearBuildList();
    // The callback makes a new surface with new geometry at each load, so the mesh has to be found
    // again through equal content, not through the same object.
    SceneManager::RegisterBuildScene(2, "Town", [] {
        NavMeshGeometry g = Floor(30);
        g.AddBox({5, 1, 5}, {4, 2, 4});
        auto* surface = GameObject::Create("Ground")->AddComponent<NavMeshSurface>();
        surface->geometry = g;
        surface->BuildNavMesh();
    });
    SceneManager::RegisterBuildScene(1, "Home", [] {});
    const NavMesh* first = nullptr;
    for (int visit = 0; visit < 3; ++visit) {
        SceneManager::LoadScene(2);
        h.Step(2);
        auto* surface = FindObjectOfType<NavMeshSurface>();
        ASSERT_TRUE(surface && surface->GetNavMesh());
        if (!first)
            first = surface->GetNavMesh().get();
        EXPECT_EQ(surface->GetNavMesh().get(), first) << "visit " << visit;
        SceneManager::LoadScene(1);
        h.Step(2);
    }
    // Equal addresses alone could also come from freed memory being used again; the count proves
    // that a single build served all three visits.
    EXPECT_EQ(NavMeshCache::BuildCount() - before, 1);
    SceneManager::ClearBuildList();
}
