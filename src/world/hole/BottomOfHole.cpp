#include "world/hole/BottomOfHole.h"

#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "world/hole/HoleController.h"
#include "world/hole/Obstacle.h"
#include "world/hole/SwallowNames.h"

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
    if (!(other->GetBounds().max.y < sensor->GetBounds().min.y))
        return;
    obstacle->MarkSwallowed();
    if (owner->isEat)
        owner->EatObstacles(obstacle->point);
    if (!go->IsDestroyRequested())
        Object::Destroy(go);
}
