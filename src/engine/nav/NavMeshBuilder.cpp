/*
 * Turns triangles into a Detour navigation mesh in three stages. Voxelise rasterises them into a
 * grid and keeps the cells where the agent fits, Polygonise traces those cells into polygons, and
 * Bake packs the polygons into a single-tile mesh. MakeConfig supplies the sizes, in cells, that
 * the first two share. Each stage reads what the one before left in RecastParts, so the order is
 * fixed, and BuildNavMesh stops at the first failure with a message.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <vector>

namespace {

// Owns the Recast intermediates of one build.
struct RecastParts {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    // Runs on every way out of BuildNavMesh. The finished mesh is unaffected, because Detour
    // copies what it needs into its own data block.
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

rcConfig MakeConfig(const NavMeshGeometry& geometry, const NavMeshBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Rounding favours the stricter result: height and radius go up, so clearance is not lost, and
    // climb goes down, so no step above the limit passes. A height of 2.0 in cells of 0.2 gives
    // 10, a climb of 0.4 gives 2, and a radius of 0.6 in cells of 0.5 gives 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = s.maxSimplificationError;
    // Recast wants areas in cells, so the lengths per side are squared: 4 becomes 16 and 20
    // becomes 400.
    cfg.minRegionArea = static_cast<int>(s.minRegionSize * s.minRegionSize);
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionSize * s.mergeRegionSize);
    // Detour accepts at most 6 vertices per polygon.
    cfg.maxVertsPerPoly = 6;
    // Recast takes either 0, which turns height sampling off, or a spacing of at least 0.9 cells.
    // The default of 6 cells of 0.5 gives 3 world units.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
    cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
    rcCalcBounds(geometry.vertices.data(), geometry.VertexCount(), cfg.bmin, cfg.bmax);
    // Recast rounds span tops up to the next cell: starting the grid just under one cell below the lowest
    // surface makes that surface land (almost) exactly on its own height.
    cfg.bmin[1] -= s.cellHeight * 0.999f;
    // Leaves headroom over the highest surface.
    cfg.bmax[1] += s.agentHeight;
    // One spare cell around the geometry: a grid is never empty, even for a lone upright wall.
    for (int axis : {0, 2}) {
        cfg.bmin[axis] -= s.cellSize;
        cfg.bmax[axis] += s.cellSize;
    }
    // Must follow the widening above, or the grid would not cover the padded bounds.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

bool Voxelise(rcContext& ctx, const NavMeshGeometry& geometry, const rcConfig& cfg, RecastParts& parts) {
    if (!rcCreateHeightfield(&ctx, *parts.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    // Zero is Recast's unwalkable area. Triangles that are too steep keep it but are still
    // rasterised, so they act as obstacles.
    std::vector<unsigned char> areas(geometry.TriangleCount(), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices.data(), geometry.VertexCount(),
                            geometry.triangles.data(), geometry.TriangleCount(), areas.data());
    if (!rcRasterizeTriangles(&ctx, geometry.vertices.data(), geometry.VertexCount(), geometry.triangles.data(),
                              areas.data(), geometry.TriangleCount(), *parts.solid, cfg.walkableClimb))
        return false;
    // This filter can make low obstacles such as kerbs walkable, while the next two only take
    // walkability away, so it runs first and they have the last word.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *parts.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid, *parts.compact))
        return false;
    // Trims the walkable area by the agent's radius, so a path may follow the mesh's edge and the
    // agent's body still clears the wall.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *parts.compact))
        return false;
    // The regions are grown from the distance field, so it has to exist first.
    return rcBuildDistanceField(&ctx, *parts.compact) &&
           rcBuildRegions(&ctx, *parts.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea);
}

bool Polygonise(rcContext& ctx, const rcConfig& cfg, RecastParts& parts) {
    return rcBuildContours(&ctx, *parts.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *parts.contours) &&
           rcBuildPolyMesh(&ctx, *parts.contours, cfg.maxVertsPerPoly, *parts.polys) &&
           rcBuildPolyMeshDetail(&ctx, *parts.polys, *parts.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                 *parts.detail);
}

dtNavMesh* Bake(const rcConfig& cfg, const NavMeshBuildSettings& s, RecastParts& parts, std::string& error) {
    rcPolyMesh& pm = *parts.polys;
    // Recast leaves the flags for the caller to set. NavMesh's filter accepts only polygons with
    // WALKABLE_FLAG, so without this loop its queries would find nothing.
    for (int i = 0; i < pm.npolys; ++i)
        pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? NavMesh::WALKABLE_FLAG : 0;
    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // Detour takes these in world units, unlike the cell counts in cfg: a height of 2.0 stays 2.0
    // here rather than 10.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Detour indexes vertices with 16 bits and refuses a mesh with 65535 or more.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the Detour mesh data could not be created (too many vertices?)";
        return nullptr;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // The flag hands `data` to the mesh, but only if init succeeds; after a failure it still
    // belongs to this function and is freed below.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        error = "the Detour mesh could not be initialised";
        return nullptr;
    }
    return mesh;
}

} // namespace

std::shared_ptr<NavMesh> BuildNavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                      std::string& error) {
    if (geometry.IsEmpty()) {
        error = "the geometry has no triangles";
        return nullptr;
    }
    // MakeConfig divides by both sizes.
    if (settings.cellSize <= 0.0f || settings.cellHeight <= 0.0f) {
        error = "the cell size and height must be positive";
        return nullptr;
    }
    rcConfig cfg = MakeConfig(geometry, settings);
    rcContext ctx(false);
    RecastParts parts;
    if (!Voxelise(ctx, geometry, cfg, parts) || !Polygonise(ctx, cfg, parts)) {
        error = "Recast could not build the mesh";
        return nullptr;
    }
    // Recast can succeed and still produce no polygons, for instance when all surfaces are too
    // steep.
    if (parts.polys->npolys == 0) {
        error = "nothing in the geometry is walkable";
        return nullptr;
    }
    dtNavMesh* mesh = Bake(cfg, settings, parts, error);
    if (!mesh)
        return nullptr;
    // These are the padded grid's bounds, not a tight fit: ground from x = 0 to 10 with cells of
    // 0.5 starts at -0.5.
    Vector3 lo{parts.polys->bmin[0], parts.polys->bmin[1], parts.polys->bmin[2]};
    Vector3 hi{parts.polys->bmax[0], parts.polys->bmax[1], parts.polys->bmax[2]};
    return std::make_shared<NavMesh>(mesh, settings, lo, hi);
}
