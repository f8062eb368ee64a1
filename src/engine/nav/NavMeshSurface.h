#pragma once

#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"

#include <memory>

// A level's navigation mesh. The level gives it its walkable ground (and any blocking solids) in world
// space and calls BuildNavMesh when it loads; the mesh is kept for the run, so loading the level again
// reuses it. Agents use the meshes of the enabled surfaces.
class NavMeshSurface : public Component {
public:
    NavMeshBuildSettings settings;
    NavMeshGeometry geometry;

    // Builds the mesh (or takes this run's earlier build of the same geometry). On failure it logs an
    // error line, keeps no mesh and returns false; agents then stand.
    bool BuildNavMesh();
    void RemoveData();
    const std::shared_ptr<NavMesh>& GetNavMesh() const { return mesh; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<NavMesh> mesh;
};
