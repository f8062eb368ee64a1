/*
 * Answers point and path queries on a Detour mesh and turns that mesh into bytes and back.
 * SamplePosition gives a polygon and a position for a world point; FindPath needs two such
 * locations from the same mesh, so callers sample first and plan afterwards. Contains is a
 * SamplePosition with a very narrow box. Failed Detour statuses in these queries come out as
 * invalid locations or paths.
 */
#include "engine/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

// Detour can be compiled with 64-bit references, which the header's unsigned int would cut short;
// such a build stops here.
static_assert(sizeof(NavPolyRef) == sizeof(dtPolyRef), "polygon references must match Detour's");

NavMesh::NavMesh(dtNavMesh* m, const NavMeshBuildSettings& s, const Vector3& lo, const Vector3& hi)
    : mesh(m), query(dtAllocNavMeshQuery()), filter(std::make_unique<dtQueryFilter>()), settings(s), boundsMin(lo),
      boundsMax(hi) {
    query->init(mesh, 4096);
    // A polygon must carry this flag to pass, so one baked without it is not found by queries
    // using this filter.
    filter->setIncludeFlags(WALKABLE_FLAG);
    filter->setExcludeFlags(0);
}

NavMesh::~NavMesh() {
    // The query refers to the mesh, so it is freed first. The mesh belongs to this object from
    // construction on.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

std::vector<unsigned char> NavMesh::TileData() const {
    // Detour's public getTile is the const overload; through a non-const pointer the private one
    // would be chosen and not compile.
    const dtNavMesh* m = mesh;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* tile = m->getTile(i);
        if (tile && tile->header && tile->data)
            return {tile->data, tile->data + tile->dataSize};
    }
    return {};
}

std::shared_ptr<NavMesh> NavMesh::FromTileData(const std::vector<unsigned char>& data,
                                               const NavMeshBuildSettings& settings, const Vector3& boundsMin,
                                               const Vector3& boundsMax, std::string& error) {
    if (data.empty()) {
        error = "no tile data";
        return nullptr;
    }
    // Detour keeps the bytes and frees them with the mesh.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    dtNavMesh* m = dtAllocNavMesh();
    // One allocation may fail without the other; both free functions accept null.
    if (!copy || !m) {
        dtFree(copy);
        dtFreeNavMesh(m);
        error = "out of memory";
        return nullptr;
    }
    std::copy(data.begin(), data.end(), copy);
    // The flag hands the copy to the mesh only on success, so after a failure it is still ours to
    // free.
    if (dtStatusFailed(m->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
        dtFree(copy);
        dtFreeNavMesh(m);
        error = "Detour refused the tile data";
        return nullptr;
    }
    return std::make_shared<NavMesh>(m, settings, boundsMin, boundsMax);
}

int NavMesh::PolygonCount() const {
    int count = 0;
    const dtNavMesh* m = mesh;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* tile = m->getTile(i);
        if (tile && tile->header)
            count += tile->header->polyCount;
    }
    return count;
}

NavMeshLocation NavMesh::SamplePosition(const Vector3& point, const Vector3& extents) const {
    NavMeshLocation out;
    float nearest[3];
    dtPolyRef ref = 0;
    dtStatus status = query->findNearestPoly(&point.x, &extents.x, filter.get(), &ref, nearest);
    if (dtStatusFailed(status) || ref == 0)
        return out;
    // Detour clamps the query box to the mesh's bounds, so a box wholly above or below the mesh can
    // still report a polygon: keep only answers that really lie inside the box.
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(nearest[axis] - (&point.x)[axis]) > (&extents.x)[axis])
            return out;
    out.polygon = ref;
    out.position = {nearest[0], nearest[1], nearest[2]};
    return out;
}

NavPath NavMesh::FindPath(const NavMeshLocation& from, const NavMeshLocation& to) const {
    NavPath path;
    if (!from.IsValid() || !to.IsValid())
        return path;
    dtPolyRef polys[MAX_PATH_POLYGONS];
    int count = 0;
    dtStatus status = query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, filter.get(), polys,
                                      &count, MAX_PATH_POLYGONS);
    if (dtStatusFailed(status) || count == 0)
        return path;
    path.polygons.assign(polys, polys + count);
    // A route longer than MAX_PATH_POLYGONS is cut at its far end without a failed status, so it
    // also misses this test and comes out Partial.
    if (polys[count - 1] == to.polygon) {
        path.status = NavPathStatus::Complete;
        path.end = to.position;
        return path;
    }
    // The destination cannot be reached: the path ends at the closest point of the last polygon.
    float closest[3];
    if (dtStatusFailed(query->closestPointOnPoly(polys[count - 1], &to.position.x, closest, nullptr))) {
        path.polygons.clear();
        return path;
    }
    path.status = NavPathStatus::Partial;
    path.end = {closest[0], closest[1], closest[2]};
    return path;
}

bool NavMesh::Contains(const Vector3& point, float height) const {
    Vector3 extents{0.01f, height, 0.01f};
    NavMeshLocation hit = SamplePosition(point, extents);
    if (!hit.IsValid())
        return false;
    // A point 0.005 outside an edge is still found by the 0.01 box, but its offset exceeds 0.001,
    // so it does not count as over the mesh.
    return std::abs(hit.position.x - point.x) < 1e-3f && std::abs(hit.position.z - point.z) < 1e-3f;
}
