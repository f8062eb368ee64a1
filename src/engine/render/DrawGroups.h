#pragma once

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class DynamicBatch;
class Material;

// One drawn copy of a mesh: where it stands and its tint, as the instance buffer holds it.
struct DrawInstance {
    Matrix4x4 model;
    Color tint;
};

// A frame's renderers grouped by mesh, sub-mesh and material, so that each group is one instanced
// draw. The groups' storage is kept from frame to frame; Clear only forgets what they held.
class DrawGroups {
public:
    struct Group {
        std::shared_ptr<Mesh> mesh;
        int subMesh = 0;
        const Material* material = nullptr;
        std::vector<DrawInstance> instances;
        size_t firstInstance = 0; // in the frame's instance buffer
        bool merged = false;      // drawn by the frame's merged draws
    };

    void Clear();
    Group& For(const std::shared_ptr<Mesh>& mesh, int subMesh, const Material* material);
    size_t Size() const { return used; }
    bool Empty() const { return used == 0; }
    Group* begin() { return groups.data(); }
    Group* end() { return groups.data() + used; }

    // Joins the groups of small meshes that share a material into `into`, where a material has two
    // or more (a lone group is one instanced draw already), and marks them merged.
    void MergeSmall(DynamicBatch& into, bool enabled);

private:
    struct Key {
        uint64_t mesh;
        int subMesh;
        const Material* material;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    std::unordered_map<Key, size_t, KeyHash> index;
    std::vector<Group> groups;
    size_t used = 0;
    std::vector<std::pair<const Material*, std::vector<size_t>>> mergeMaterials;
};
