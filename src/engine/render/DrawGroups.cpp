#include "engine/render/DrawGroups.h"

#include "engine/render/DynamicBatch.h"

#include <algorithm>

namespace {
// Meshes up to this size are joined into the frame's merged draws: their vertices are placed on the
// CPU, which costs less than a draw of their own (the walkers' parts have 72 to 324).
constexpr size_t MERGED_MESH_MAX_VERTICES = 600;
} // namespace

size_t DrawGroups::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<uint64_t>()(k.mesh);
    h ^= std::hash<const void*>()(k.material) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h ^ static_cast<size_t>(k.subMesh) * 31u;
}

void DrawGroups::Clear() {
    index.clear();
    used = 0;
}

DrawGroups::Group& DrawGroups::For(const std::shared_ptr<Mesh>& mesh, int subMesh, const Material* material) {
    Key key{mesh->GetId(), subMesh, material};
    auto it = index.find(key);
    if (it != index.end())
        return groups[it->second];
    if (used == groups.size())
        groups.emplace_back();
    Group& g = groups[used];
    g.mesh = mesh;
    g.subMesh = subMesh;
    g.material = material;
    g.instances.clear();
    index.emplace(key, used++);
    return g;
}

void DrawGroups::MergeSmall(DynamicBatch& into, bool enabled) {
    // Groups of one small mesh each, by material in the order they were met.
    mergeMaterials.clear();
    for (size_t i = 0; i < used; i++) {
        Group& g = groups[i];
        g.merged = false;
        if (!enabled || g.mesh->positions.size() > MERGED_MESH_MAX_VERTICES)
            continue;
        auto it = std::find_if(mergeMaterials.begin(), mergeMaterials.end(),
                               [&](const auto& m) { return m.first == g.material; });
        if (it == mergeMaterials.end())
            mergeMaterials.push_back({g.material, {i}});
        else
            it->second.push_back(i);
    }
    for (const auto& [material, members] : mergeMaterials) {
        if (members.size() < 2)
            continue;
        into.BeginRun(material);
        for (size_t i : members) {
            Group& g = groups[i];
            for (const DrawInstance& instance : g.instances)
                into.Append(*g.mesh, g.subMesh, instance.model);
            g.merged = true;
        }
    }
}
