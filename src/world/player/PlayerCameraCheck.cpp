// The camera check of the player's hole: whatever stands between the match camera and the hole
// and is tall or wide enough to hide it turns see-through, and back once nothing hides it.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/hole/Obstacle.h"
#include "world/hole/SwallowNames.h"
#include "world/player/PlayerController.h"

#include <algorithm>

namespace {
bool Contains(const std::vector<Ref<Obstacle>>& list, const Obstacle* o) {
    return std::any_of(list.begin(), list.end(), [o](const Ref<Obstacle>& r) { return r.Get() == o; });
}
} // namespace

void PlayerController::CheckCamPosition() {
    VirtualCamera* camera = cam.Get();
    if (!camera)
        return;
    Vector3 p = GetTransform()->GetPosition();
    Vector3 v = p - camera->GetTransform()->GetPosition();
    float length = glm::length(v);
    Vector3 n = length > 0.00001f ? v / length : Vector3{0.0f};
    float s = GetSize();
    // Resting or already in a hole: a tower that a rival is pulling down still stands in the way
    // while it sinks, and the rule is about what hides the hole, not about who owns it.
    int mask = Layers::GetMask({SwallowNames::OBSTACLE_LAYER, SwallowNames::OBSTACLE_IN_HOLE_LAYER});
    // Three rays from 5 units beyond the hole back towards the camera: through its centre and its sides.
    const Vector3 origins[3] = {p + Vector3{-s / 1.5f, 0.0f, 0.0f} + 5.0f * n,
                                p + Vector3{s / 1.5f, 0.0f, 0.0f} + 5.0f * n, p + 5.0f * n};
    std::vector<Collider*>& hits = camHitColliders;
    hits.clear();
    for (const Vector3& origin : origins) {
        Physics::RaycastAll(origin, -v, length + 5.0f, camRayHits, mask);
        for (const RaycastHit& hit : camRayHits)
            hits.push_back(hit.collider);
    }
    if (hits.empty()) {
        for (auto& o : obstaclesHit)
            if (Obstacle* obstacle = o.Get())
                obstacle->SetOldMaterial();
        obstaclesHit.clear();
        return;
    }
    std::vector<Obstacle*>& blockers = camBlockers;
    blockers.clear();
    for (Collider* c : hits) {
        Obstacle* o = c ? c->GetGameObject()->GetComponent<Obstacle>() : nullptr;
        if (!o || std::find(blockers.begin(), blockers.end(), o) != blockers.end())
            continue;
        if (o->GetSize() > 1.5f * s || o->GetHeight() > 2.0f * s)
            blockers.push_back(o);
    }
    for (auto& o : obstaclesHit)
        if (Obstacle* obstacle = o.Get();
            obstacle && std::find(blockers.begin(), blockers.end(), obstacle) == blockers.end())
            obstacle->SetOldMaterial();
    for (Obstacle* o : blockers) {
        if (!Contains(obstaclesHit, o))
            obstaclesHit.push_back(o);
        if (!o->GetInvisible())
            o->SetNewMaterial(obstacleInvisibleMat);
    }
}
