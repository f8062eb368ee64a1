#include "play/SwallowLedger.h"

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "world/hole/BottomOfHole.h"
#include "world/hole/HoleController.h"
#include "world/hole/Obstacle.h"
#include "world/hole/SwallowNames.h"
#include "world/state/MatchState.h"

void SwallowLedger::Listen(MatchState& match) {
    countedConnection = match.obstacleCounted.Connect([this](Obstacle* obstacle, HoleController*) {
        Entry& e = EntryOf(obstacle);
        e.claimed = true;
        e.counted = true;
        e.timesCounted++;
    });
}

// An object its hole still holds should be counted by the time it is well below the hole's sensor;
// one that nobody holds any more has no business below the ground.
float SwallowLedger::LostBelow(Obstacle* obstacle) {
    HoleController* owner = obstacle->hole.Get();
    if (!owner)
        return -1.0f;
    BottomOfHole* sensor = owner->GetGameObject()->GetComponentInChildren<BottomOfHole>(true);
    Collider* c = sensor ? sensor->meshCollider.Get() : nullptr;
    return c ? c->GetBounds().min.y - LOST_MARGIN : -1.0f;
}

size_t SwallowLedger::MarkOf(const Obstacle* obstacle) {
    uint64_t address = reinterpret_cast<uintptr_t>(obstacle);
    return static_cast<size_t>(((address >> 4) * 0x9E3779B97F4A7C15ull) >> (64 - MARK_BITS));
}

SwallowLedger::Entries::iterator SwallowLedger::LiveEntry(Obstacle* obstacle) {
    auto it = entries.find(obstacle);
    if (it == entries.end() || it->second.obstacle.Get() == obstacle)
        return it;
    retired.push_back(it->second);
    entries.erase(it);
    return entries.end();
}

SwallowLedger::Entry& SwallowLedger::EntryOf(Obstacle* obstacle) {
    if (auto live = LiveEntry(obstacle); live != entries.end())
        return live->second;
    marked[MarkOf(obstacle)] = true;
    Entry& e = entries[obstacle];
    if (!e.obstacle)
        e.obstacle = obstacle;
    return e;
}

void SwallowLedger::Observe(const std::vector<Ref<Obstacle>>& obstacles) {
    int inHole = SwallowNames::ObstacleInHoleLayer();
    for (const Ref<Obstacle>& ref : obstacles) {
        Obstacle* o = ref.Get();
        if (!o || o->IsDestroyRequested())
            continue;
        GameObject* go = o->GetGameObject();
        bool claimedNow = go->layer == inHole;
        if (!claimedNow && !marked[MarkOf(o)])
            continue; // never had a record: nothing to follow
        auto found = LiveEntry(o);
        if (!claimedNow && found == entries.end())
            continue; // never claimed: nothing to follow
        Entry& e = found == entries.end() ? EntryOf(o) : found->second;
        e.claimed = e.claimed || claimedNow;
        if (e.counted)
            continue;
        Collider* c = o->boxCollider.Get();
        float top = c ? c->GetBounds().max.y : go->GetTransform()->GetPosition().y;
        e.lost = e.lost || !go->IsActiveInHierarchy() || top < LostBelow(o);
    }
}

SwallowCounts SwallowLedger::Counts() const {
    SwallowCounts n;
    int inHole = SwallowNames::ObstacleInHoleLayer();
    std::vector<const Entry*> all;
    for (const auto& [key, e] : entries)
        all.push_back(&e);
    for (const Entry& e : retired)
        all.push_back(&e);
    for (const Entry* record : all) {
        const Entry& e = *record;
        if (!e.claimed)
            continue;
        n.claimed++;
        if (e.timesCounted > 1)
            n.countedTwice++;
        if (e.counted) {
            n.counted++;
            continue;
        }
        Obstacle* o = e.obstacle.Get();
        if (!o || e.lost) {
            n.lost++; // gone without a sensor's count, or fallen out of the town
            continue;
        }
        Collider* c = o->boxCollider.Get();
        float top = c ? c->GetBounds().max.y : o->GetTransform()->GetPosition().y;
        // Let go, it is back in play while any of it stands above the ground (it may lean into a
        // hole too small for it); wholly under the ground, it can only fall.
        bool resting = o->GetGameObject()->layer != inHole;
        if (!resting)
            n.inTransit++;
        else if (top > 0.0f)
            n.returned++;
        else
            n.lost++;
    }
    return n;
}
