/*
 * Holds what a hole needs to know about an object and keeps that object consistent while it rests,
 * walks, falls or is let go. Start gathers the collider, body and renderers that the other methods
 * use and makes the body kinematic; HoleController makes it dynamic on a claim and sets `hole`.
 * Size and height are measured from the collider's current bounds, so they follow its pose.
 * Separate from that, the material methods swap the look and use `isInvisible` to tell which one
 * is on.
 */
#include "world/hole/Obstacle.h"

#include "engine/core/Bounds.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/path/SplinePathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "world/ambience/CharacterController.h"
#include "world/hole/HoleController.h"
#include "world/hole/SwallowNames.h"
#include "world/state/PlayArea.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

void Obstacle::Awake() {
    pathFollower = GetComponent<SplinePathFollower>();
    character = GetComponent<CharacterController>();
}

void Obstacle::Start() {
    // An object has to be worth something: zero or negative points become 1.
    if (point <= 0)
        point = 1;
    boxCollider = GetComponent<Collider>();
    rigBody = GetComponent<Rigidbody>();
    // Kinematic at rest, so it stays put until a hole claims it.
    if (Rigidbody* body = rigBody.Get())
        body->SetIsKinematic(true);
    hole = nullptr;
    obstacleMeshes.clear();
    for (MeshRenderer* r : GetGameObject()->GetComponentsInChildren<MeshRenderer>())
        obstacleMeshes.push_back(r);
    obstacleMesh = GetComponent<MeshRenderer>();
    if (!obstacleMesh)
        obstacleMesh = GetComponentInChildren<MeshRenderer>();
    // Kept as the look to return to; without it neither material method does anything.
    if (!obstacleMat && obstacleMesh)
        obstacleMat = obstacleMesh->GetSharedMaterial();
}

// A loose object (let go by a hole, so no longer kinematic) that has slipped wholly under the ground
// is set back on it: no hole holds it, so nothing would ever count it, and it would fall for ever.
void Obstacle::FixedUpdate() {
    Rigidbody* body = rigBody.Get();
    if (!body || body->IsKinematic() || hole || swallowed || GetGameObject()->layer != SwallowNames::ObstacleLayer())
        return;
    PlayArea* area = PlayArea::instance.Get();
    Collider* c = boxCollider.Get();
    if (!area || !c)
        return;
    float ground = area->GroundHeight();
    Bounds b = c->GetBounds();
    if (!(b.max.y < ground))
        return;
    Transform* t = GetTransform();
    // Half the longer side of the footprint, so the whole object is kept inside the area, not just
    // its centre.
    float radius = 0.5f * std::max(b.max.x - b.min.x, b.max.z - b.min.z);
    Vector3 p = area->Clamp(t->GetPosition(), radius);
    // Raised until its bottom meets the ground: with the ground at 0 and bounds from -3 to -1, it
    // goes up by 3.
    t->SetPosition({p.x, t->GetPosition().y + ground - b.min.y, p.z});
    body->SetVelocity(Vector3{0.0f});
    body->SetAngularVelocity(Vector3{0.0f});
    // OnChangePosition switches this pair off while an object is over a hole; if it were still
    // off, the object would drop straight through again.
    if (Collider* real = area->ground.Get())
        Physics::IgnoreCollision(c, real, false);
    Debug::Log(fmt::format("{} slipped under the ground; set back on it", GetGameObject()->name));
}

void Obstacle::OnTriggerEnter(Collider* other) {
    if (!pathFollower || !other->CompareTag(SwallowNames::HOLE_TAG))
        return;
    HoleController* over = other->GetComponent<HoleController>();
    // Only a strictly larger hole stops a walker; over a smaller or equal one it keeps following
    // its path.
    if (!over || !(over->GetSize() > GetSize()))
        return;
    if (CharacterController* person = character.Get())
        person->SetFall();
    pathFollower->SetEnabled(false);
}

void Obstacle::OnTriggerExit(Collider* other) {
    // Once claimed, the layer has changed and the walker does not set off again while falling.
    if (!pathFollower || !other->CompareTag(SwallowNames::HOLE_TAG) ||
        GetGameObject()->layer != SwallowNames::ObstacleLayer())
        return;
    if (CharacterController* person = character.Get())
        person->SetWalk();
    if (!pathFollower->IsEnabled())
        pathFollower->SetEnabled(true);
}

namespace {
void FillSlots(const std::vector<Ref<MeshRenderer>>& renderers, const std::shared_ptr<Material>& material) {
    for (const Ref<MeshRenderer>& r : renderers)
        if (MeshRenderer* renderer = r.Get())
            renderer->SetSharedMaterials(
                std::vector<std::shared_ptr<Material>>(std::max(1, renderer->GetMaterialCount()), material));
}
} // namespace

void Obstacle::SetNewMaterial(std::shared_ptr<Material> material) {
    // A second call while already see-through is ignored, so going from one see-through material
    // to another takes SetOldMaterial in between.
    if (!obstacleMat || isInvisible)
        return;
    if (material)
        FillSlots(obstacleMeshes, material);
    isInvisible = true;
}

void Obstacle::SetOldMaterial() {
    if (!obstacleMat || !isInvisible)
        return;
    FillSlots(obstacleMeshes, obstacleMat);
    isInvisible = false;
}

float Obstacle::GetSize() {
    Collider* c = boxCollider.Get();
    if (!c)
        return size;
    Bounds b = c->GetBounds();
    float d = std::hypot(b.max.x - b.min.x, b.max.z - b.min.z);
    // A 3 by 4 footprint has a diagonal of 5. With its top at 6 the size is 5; with its top at 4
    // it is 5 / 1.5, about 3.33, so a smaller hole can take it. The top is a world height, not the
    // object's own.
    size = b.max.y < d ? d / 1.5f : d;
    return size;
}

float Obstacle::GetHeight() const {
    Collider* c = boxCollider.Get();
    // Without a collider this is 0, which the pull in HoleController raises to its minimum of 15.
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
    // The flag is set both ways, so touching its own rim also turns collision with that rim back
    // on.
    Physics::IgnoreCollision(mine, rim, !ownRim);
}
