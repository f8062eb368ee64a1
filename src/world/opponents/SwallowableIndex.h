#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/ComponentRoster.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Collider;
class Obstacle;

// The level's obstacle colliders (tagged "Obstacle", on an object with an Obstacle) with the
// object's size, measured at most once a frame and only for objects that moved. The target search reads it to know,
// without a physics query, whether anything is small enough for a hole and how near the nearest such thing can be. The
// set of obstacles is gathered again whenever a component was added anywhere; destroyed ones drop out through their
// handles.
class SwallowableIndex : public EngineSystem {
public:
    struct Entry {
        const Ref<Collider>* collider; // the index's own handle, kept until its next refresh
        float size;
        Bounds bounds; // the collider's world box when measured
    };

    // The current engine's index, added on first use.
    static SwallowableIndex* Ensure();

    // Every entry, up to date for this frame.
    const std::vector<Entry>& Entries();
    // The smallest size among the entries (infinity without any): below it nothing can be swallowed.
    float SmallestSize() {
        Entries();
        return smallest;
    }

    void PreFrame() override { stale = true; }

private:
    struct Member {
        Ref<Obstacle> obstacle;
        Ref<Collider> collider;
        uint64_t measuredVersion = UINT64_MAX; // the object's Transform version when last measured
        float size = 0.0f;
        Bounds bounds;
    };
    void Gather();
    void Measure();

    std::vector<Member> members;
    std::vector<Entry> entries;
    float smallest = 0.0f;
    bool stale = true;
    ComponentRoster<Obstacle> obstacles;
};
