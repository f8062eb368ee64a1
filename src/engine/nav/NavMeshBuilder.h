#pragma once

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"

#include <memory>
#include <string>

// Voxelises the geometry with Recast and bakes a Detour mesh from it. Returns none and fills `error`
// when there is nothing walkable or a build step fails.
std::shared_ptr<NavMesh> BuildNavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                      std::string& error);
