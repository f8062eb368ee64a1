#pragma once

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"

#include <memory>
#include <string>

// Meshes built during this run, by geometry and settings: a level that loads again reuses the mesh it
// built the first time instead of voxelising its ground once more.
class NavMeshCache {
public:
    // The cached mesh for these inputs, built now if this run has not built it yet. None (and `error`
    // filled) when the build fails; failures are not cached.
    static std::shared_ptr<NavMesh> GetOrBuild(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                               std::string& error);
    static int BuildCount(); // meshes actually built this run
    static void Clear();
};
