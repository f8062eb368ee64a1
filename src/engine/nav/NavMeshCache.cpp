/*
 * Keeps built meshes in a process-wide map keyed by a hash of geometry and settings, and calls
 * BuildNavMesh only when the key is new.
 */
#include "engine/nav/NavMeshCache.h"

#include "engine/nav/NavMeshBuilder.h"

#include <cstring>
#include <map>

namespace {

std::map<uint64_t, std::shared_ptr<NavMesh>>& Meshes() {
    static std::map<uint64_t, std::shared_ptr<NavMesh>> meshes;
    return meshes;
}
int builds = 0;

uint64_t Key(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    uint64_t key = geometry.Hash();
    unsigned char bytes[sizeof(NavMeshBuildSettings)];
    // The settings are all floats, so there are no padding bytes; a member that added some could
    // give equal settings different keys.
    std::memcpy(bytes, &settings, sizeof(settings));
    for (unsigned char b : bytes) {
        key ^= b;
        key *= 1099511628211ull;
    }
    return key;
}

} // namespace

std::shared_ptr<NavMesh> NavMeshCache::GetOrBuild(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                                  std::string& error) {
    uint64_t key = Key(geometry, settings);
    auto found = Meshes().find(key);
    if (found != Meshes().end())
        return found->second;
    std::shared_ptr<NavMesh> mesh = BuildNavMesh(geometry, settings, error);
    if (!mesh)
        return nullptr;
    ++builds;
    Meshes()[key] = mesh;
    return mesh;
}

int NavMeshCache::BuildCount() {
    return builds;
}

void NavMeshCache::Clear() {
    // Meshes still held elsewhere stay alive through their shared pointers, and the build count is
    // not reset.
    Meshes().clear();
}
