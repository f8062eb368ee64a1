#include "content/templates/HoleGroundLink.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "match/hole/OnChangePosition.h"

void HoleGroundLink::Awake() {
    auto* change = GetComponent<OnChangePosition>();
    GameObject* ground = GameObject::Find(GROUND_NAME);
    Collider* groundCollider = ground ? ground->GetComponent<Collider>() : nullptr;
    if (!change || !groundCollider) {
        Debug::LogError("Hole without a ground to cut!!!");
        return;
    }
    change->groundCollider = groundCollider;
    // The outline of the ground in the 2D plane, where (x, y) stands for the ground's (x, z).
    Bounds b = groundCollider->GetBounds();
    if (PolygonCollider2D* paths = change->ground2DCollider.Get())
        paths->SetPath(0, {{b.min.x, b.min.z}, {b.max.x, b.min.z}, {b.max.x, b.max.z}, {b.min.x, b.max.z}});
}
