#pragma once

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"

#include <filesystem>
#include <memory>
#include <string>

// Meshes built during this run, by geometry and settings: a level that loads again reuses the mesh it
// built the first time instead of voxelising its ground once more. With a folder set, meshes are also
// kept there as files, so the next run loads the mesh instead of building it.
class NavMeshCache {
public:
    // The cached mesh for these inputs, built now if neither this run nor the folder has it. None (and
    // `error` filled) when the build fails; failures are not cached.
    static std::shared_ptr<NavMesh> GetOrBuild(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                               std::string& error);
    // Where meshes are kept between runs; empty (the default) keeps them in memory only. A file that
    // cannot be read or written costs a build, never the mesh.
    static void SetFolder(const std::filesystem::path& folder);
    // The user's cache folder for meshes ($XDG_CACHE_HOME/sinkhole/navmesh, else ~/.cache/...).
    static std::filesystem::path DefaultFolder();
    static int BuildCount(); // meshes actually built this run
    static int LoadCount();  // meshes read from the folder this run
    static void Clear();     // forgets the meshes in memory (the files stay)
};
