/*
 * Keeps a flat list of obstacle colliders with their sizes and boxes, refreshed lazily when
 * somebody asks for it. Entries() gathers members again when the roster changed, and measures them
 * when it did or when PreFrame has marked the list stale. Later calls in the same frame then
 * return the finished list.
 */
#include "world/opponents/SwallowableIndex.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "world/hole/Obstacle.h"
#include "world/opponents/ObstacleTargetSearch.h"

#include <algorithm>
#include <limits>

SwallowableIndex* SwallowableIndex::Ensure() {
    Engine* engine = Engine::Current();
    if (!engine)
        return nullptr;
    if (auto* existing = engine->GetSystem<SwallowableIndex>())
        return existing;
    return engine->AddSystem<SwallowableIndex>();
}

void SwallowableIndex::Gather() {
    members.clear();
    for (const Ref<Obstacle>& ref : obstacles.Items())
        if (Obstacle* obstacle = ref.Get())
            for (Collider* collider : obstacle->GetGameObject()->GetComponents<Collider>())
                members.push_back({obstacle, collider, UINT64_MAX, 0.0f, {}});
}

void SwallowableIndex::Measure() {
    entries.clear();
    // Infinity is the neutral start for the minimum and remains the answer when no member
    // qualifies.
    smallest = std::numeric_limits<float>::infinity();
    for (Member& m : members) {
        Obstacle* obstacle = m.obstacle.Get();
        Collider* collider = m.collider.Get();
        if (!obstacle || !collider || !collider->CompareTag(ObstacleTargetSearch::OBSTACLE_TAG))
            continue;
        uint64_t version = obstacle->GetTransform()->GetVersion();
        // Until its first frame an obstacle has not found its collider and cannot measure itself.
        if (version != m.measuredVersion || !obstacle->HasStarted()) {
            m.size = obstacle->GetSize();
            m.bounds = collider->GetBounds();
            m.measuredVersion = version;
        }
        // The entry points into `members`, so Gather must always be followed by Measure, or the
        // old entries would dangle.
        entries.push_back({&m.collider, m.size, m.bounds});
        smallest = std::min(smallest, m.size);
    }
}

const std::vector<SwallowableIndex::Entry>& SwallowableIndex::Entries() {
    // The roster is asked on every call, not once a frame, so a change within the frame is also
    // picked up.
    bool changed = obstacles.Refresh();
    if (changed)
        Gather();
    if (changed || stale)
        Measure();
    stale = false;
    return entries;
}
