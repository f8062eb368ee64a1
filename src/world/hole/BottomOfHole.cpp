/*
 * Decides when an object has fallen through a hole, and turns that into score and destruction. Two
 * routes lead to Count: the trigger exit catches an object leaving through the sensor's bottom,
 * and the physics-step sweep over the owner's `pulled` list catches those the exit missed. Both
 * skip objects already marked swallowed, so whichever route comes first wins and the other finds
 * nothing left to do.
 */
#include "world/hole/BottomOfHole.h"

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "world/hole/HoleController.h"
#include "world/hole/Obstacle.h"
#include "world/hole/SwallowNames.h"
#include "world/state/MatchState.h"

void BottomOfHole::Start() {
    meshCollider = GetComponent<MeshCollider>();
    if (!meshCollider)
        meshCollider = GetComponent<Collider>();
}

void BottomOfHole::OnTriggerExit(Collider* other) {
    GameObject* go = other->GetGameObject();
    if (!go->CompareTag(SwallowNames::OBSTACLE_TAG) || go->layer != SwallowNames::ObstacleInHoleLayer())
        return;
    Obstacle* obstacle = go->GetComponent<Obstacle>();
    Collider* sensor = meshCollider.Get();
    HoleController* owner = hole.Get();
    if (!obstacle || !sensor || !owner)
        return;
    // Counted once: an object already on its way out, or one that another hole claimed (its own
    // sensor counts it), is not this sensor's to count.
    if (obstacle->IsSwallowed() || go->IsDestroyRequested())
        return;
    if (obstacle->hole && obstacle->hole.Get() != owner)
        return;
    // The whole object must be under the sensor: with the sensor's bottom at -5, a top at -5.2
    // counts and one at -4.8 does not.
    if (!(other->GetBounds().max.y < sensor->GetBounds().min.y))
        return;
    // During the break nothing scores: the hole's own objects are counted once play resumes.
    if (MatchState::HolesFrozen())
        return;
    Count(obstacle, owner);
}

void BottomOfHole::FixedUpdate() {
    HoleController* owner = hole.Get();
    Collider* sensor = meshCollider.Get();
    if (!owner || !sensor || owner->pulled.empty() || MatchState::HolesFrozen())
        return;
    float bottom = sensor->GetBounds().min.y;
    int inHole = SwallowNames::ObstacleInHoleLayer();
    auto& pulled = owner->pulled;
    // The index moves on only when nothing was erased, as erasing shifts the next entry into the
    // current place.
    for (size_t i = 0; i < pulled.size();) {
        Obstacle* obstacle = pulled[i].Get();
        GameObject* go = obstacle ? obstacle->GetGameObject() : nullptr;
        if (!go || go->IsDestroyRequested() || obstacle->IsSwallowed() || obstacle->hole.Get() != owner ||
            go->layer != inHole) {
            pulled.erase(pulled.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Collider* c = obstacle->boxCollider.Get();
        if (c && c->GetBounds().max.y < bottom && go->CompareTag(SwallowNames::OBSTACLE_TAG))
            Count(obstacle, owner); // erased on the next pass, once it is marked
        i++;
    }
}

void BottomOfHole::Count(Obstacle* obstacle, HoleController* owner) {
    GameObject* go = obstacle->GetGameObject();
    // Marked before the event and the points, so nothing they trigger can lead to a second count.
    obstacle->MarkSwallowed();
    if (MatchState* match = MatchState::instance.Get())
        match->obstacleCounted.Emit(obstacle, owner);
    // With `isEat` off the object is still reported and destroyed, but brings no points.
    if (owner->isEat)
        owner->EatObstacles(obstacle->point);
    if (!go->IsDestroyRequested())
        Object::Destroy(go);
}
