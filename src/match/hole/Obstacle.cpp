/*
 * Measures a swallowable object from its collider's bounds and decides which hole rims it collides
 * with. Start caches the collider the other methods read, makes the body kinematic and clears any
 * claim. Rim contacts change nothing until `hole` is set.
 */
#include "match/hole/Obstacle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "match/hole/HoleController.h"
#include "match/hole/SwallowNames.h"

#include <cmath>

void Obstacle::Start() {
    if (point <= 0)
        point = 1;
    boxCollider = GetComponent<Collider>();
    rigBody = GetComponent<Rigidbody>();
    if (Rigidbody* body = rigBody.Get())
        body->SetIsKinematic(true);
    hole = nullptr;
}

float Obstacle::GetSize() {
    Collider* c = boxCollider.Get();
    if (!c)
        return size;
    Bounds b = c->GetBounds();
    float d = std::hypot(b.max.x - b.min.x, b.max.z - b.min.z);
    // A 6 by 8 footprint has a diagonal of 10: with its top at 4 the size is 6.67, with its top at
    // 12 it is 10.
    size = b.max.y < d ? d / 1.5f : d;
    return size;
}

float Obstacle::GetHeight() const {
    Collider* c = boxCollider.Get();
    return c ? c->GetBounds().max.y : 0.0f;
}

void Obstacle::OnCollisionEnter(const Collision& collision) {
    HoleController* owner = hole.Get();
    if (!owner || !collision.collider || !collision.collider->CompareTag(SwallowNames::HOLE_COLLIDER_TAG))
        return;
    Collider* rim = collision.collider;
    Collider* mine = boxCollider.Get();
    if (!mine)
        return;
    // Rival rims let a claimed object through; its own hole's rim still holds it.
    bool ownRim = owner->holeCollider.Get() == rim;
    Physics::IgnoreCollision(mine, rim, !ownRim);
}
