/*
 * Builds a mesh on the first call for a key and returns the stored one after that, without running
 * build again.
 */
#include "content/kit/PropCache.h"

#include <map>

std::shared_ptr<Mesh> CachedProp(const std::string& key, const std::function<void(MeshBuilder&)>& build) {
    static std::map<std::string, std::shared_ptr<Mesh>> cache;
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    MeshBuilder b;
    build(b);
    auto mesh = b.Build();
    cache.emplace(key, mesh);
    return mesh;
}
