#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

class MeshRenderer;

// The renderers that stand still, merged per batch group (a block of the town) and material into one
// mesh each, so that a block costs one draw instead of one per kind of prop. GPU-free: the renderer
// draws `Batches()`.
//
// A renderer joins when its level put it in a group (MeshRenderer::staticGroup) and it has stood still
// for a frame, so things that move every frame never join. It leaves the moment anything about its
// drawing changes: it moves (for good: a moved thing never joins again), it is disabled or destroyed,
// or its mesh or materials change (it may join again once it is back as it was and still). From then
// on the renderer draws it on its own, where it is.
class StaticBatches {
public:
    struct Batch {
        int group = -1;
        std::shared_ptr<Material> material;
        bool castShadows = true;
        // World-space vertices of every member that ever joined; the indices hold only those in it now.
        std::shared_ptr<Mesh> mesh;
        Bounds bounds; // of the members in it now
        int members = 0;
        // Each member's run of `mesh->indices`, in the order they lie there (near ones together), so that
        // the renderer can leave out what is out of view and still draw the batch in one call.
        struct Part {
            uint32_t firstIndex = 0;
            uint32_t indexCount = 0;
            Bounds bounds;
        };
        std::vector<Part> parts;
    };

    // Takes in renderers that have stood still and lets go of those that changed; call once a frame
    // before drawing. Returns whether anything joined or left.
    bool Update();
    const std::vector<Batch>& Batches() const { return batches; }
    // Whether `renderer` is drawn by a batch this frame (and must not be drawn on its own).
    bool Holds(const MeshRenderer* renderer) const;
    // The world boxes of what joined or left in the last Update: where the still shadows changed.
    const std::vector<Bounds>& Changed() const { return changed; }
    // Rises when batches are made or dropped (a new level), not when members come and go.
    uint64_t LayoutVersion() const { return layoutVersion; }
    // Forgets every batch (a level was unloaded, or batching was turned off).
    void Clear();

private:
    struct Member {
        Ref<MeshRenderer> renderer;
        size_t batch = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        uint64_t transformVersion = 0;
        uint64_t materialsVersion = 0;
        const Mesh* mesh = nullptr;
        Bounds bounds;
        bool in = false;
        bool moved = false; // out for good
    };
    struct Candidate {
        Ref<MeshRenderer> renderer;
        uint64_t transformVersion = 0;
        uint64_t materialsVersion = 0;
        bool moved = false; // moved while waiting: a thing that moves, never batched
    };
    using Key = std::tuple<int, const Material*, bool>;

    static bool Batchable(const MeshRenderer& r);
    bool AsJoined(const Member& m, const MeshRenderer& r) const;
    void CheckMembers();
    void Consider(MeshRenderer& r);
    void Join(MeshRenderer& r);
    void Refresh(size_t batch);
    void DropEmptyBatches();

    std::vector<Batch> batches;
    std::vector<std::vector<uint32_t>> bakedIndices; // per batch, every member's indices
    std::map<Key, size_t> batchOf;
    std::vector<Member> members;
    std::unordered_map<const MeshRenderer*, size_t> memberOf;
    std::unordered_map<const MeshRenderer*, Candidate> candidates;
    std::vector<Bounds> changed;
    std::vector<bool> dirty; // per batch: its indices must be gathered again
    std::vector<bool> grown; // per batch: vertices were added
    bool membersChanged = false;
    uint64_t layoutVersion = 0;
};
