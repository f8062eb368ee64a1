/*
 * Gives a hole the level's ground collider on Awake, then keeps a square outline under the hole as
 * it moves. Both steps work through the OnChangePosition on the same object.
 */
#include "content/templates/HoleGroundLink.h"

#include "engine/core/Bounds.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "world/hole/OnChangePosition.h"

#include <algorithm>

void HoleGroundLink::Awake() {
    auto* change = GetComponent<OnChangePosition>();
    GameObject* ground = GameObject::Find(GROUND_NAME);
    Collider* groundCollider = ground ? ground->GetComponent<Collider>() : nullptr;
    if (!change || !groundCollider) {
        Debug::LogError("Hole without a ground to cut!!!");
        return;
    }
    change->groundCollider = groundCollider;
}

void HoleGroundLink::FixedUpdate() {
    auto* change = GetComponent<OnChangePosition>();
    Transform* t = GetTransform();
    // Skips the work while the transform is unchanged, as a new outline is only needed after a
    // move or resize.
    if (!change || t->GetVersion() == placedVersion)
        return;
    placedVersion = t->GetVersion();
    PolygonCollider2D* paths = change->ground2DCollider.Get();
    Collider* ground = change->groundCollider.Get();
    if (!paths || !ground)
        return;
    // The patch, in the 2D plane where (x, y) stands for the ground's (x, z), kept on the ground.
    Vector3 p = t->GetPosition();
    // A hole scaled to 3 reaches 0.5 * 3 * 2 + 4 = 7 each way, a patch 14 across before the
    // ground's edges trim it.
    float reach = 0.5f * t->GetLocalScale().x * PATCH_RADII + PATCH_MARGIN;
    Bounds b = ground->GetBounds();
    float x0 = std::max(b.min.x, p.x - reach), x1 = std::min(b.max.x, p.x + reach);
    float z0 = std::max(b.min.z, p.z - reach), z1 = std::min(b.max.z, p.z + reach);
    paths->SetPath(0, {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}});
}
