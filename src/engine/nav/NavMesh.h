#pragma once

#include "engine/core/Math.h"
#include "engine/nav/NavMeshBuildSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

using NavPolyRef = unsigned int;

// A point on the mesh and the polygon it lies on.
struct NavMeshLocation {
    NavPolyRef polygon = 0;
    Vector3 position{0.0f};
    bool IsValid() const { return polygon != 0; }
};

enum class NavPathStatus { Complete, Partial, Invalid };

// A path as the polygons it crosses and the point it ends at (the requested one, or the closest
// reachable one when the path is partial).
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<NavPolyRef> polygons;
    Vector3 end{0.0f};
};

// A built navigation mesh (one Detour tile) and its query object. Queries run on the main thread.
class NavMesh {
public:
    NavMesh(dtNavMesh* mesh, const NavMeshBuildSettings& settings, const Vector3& boundsMin, const Vector3& boundsMax);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    int PolygonCount() const;
    bool IsEmpty() const { return PolygonCount() == 0; }
    const NavMeshBuildSettings& Settings() const { return settings; }
    Vector3 BoundsMin() const { return boundsMin; }
    Vector3 BoundsMax() const { return boundsMax; }

    // The point of the mesh nearest to `point` within the box of half size `extents` around it.
    NavMeshLocation SamplePosition(const Vector3& point, const Vector3& extents) const;
    NavPath FindPath(const NavMeshLocation& from, const NavMeshLocation& to) const;
    // Whether a point lies over a walkable polygon (horizontally), within `height` above or below it.
    bool Contains(const Vector3& point, float height = 0.5f) const;

    // The baked tile as Detour stores it, and a mesh made again from such bytes (none, `error`
    // filled, when Detour refuses them): a mesh kept on disk loads without voxelising again.
    std::vector<unsigned char> TileData() const;
    static std::shared_ptr<NavMesh> FromTileData(const std::vector<unsigned char>& data,
                                                 const NavMeshBuildSettings& settings, const Vector3& boundsMin,
                                                 const Vector3& boundsMax, std::string& error);

    dtNavMeshQuery* Query() const { return query; }
    const dtQueryFilter& Filter() const { return *filter; }

    static constexpr int MAX_PATH_POLYGONS = 512;
    static constexpr unsigned short WALKABLE_FLAG = 1;

private:
    dtNavMesh* mesh;
    dtNavMeshQuery* query;
    std::unique_ptr<dtQueryFilter> filter;
    NavMeshBuildSettings settings;
    Vector3 boundsMin;
    Vector3 boundsMax;
};
