#include "world/hole/OnChangePosition.h"

#include "engine/core/Bounds.h"
#include "engine/core/Engine.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "world/hole/HoleController.h"
#include "world/hole/Obstacle.h"
#include "world/hole/SwallowNames.h"

void OnChangePosition::Start() {
    Engine* engine = Engine::Current();
    MeshCollider* copy = generateMeshCollider.Get();
    if (!engine || !copy)
        return;
    int layer = SwallowNames::ObstacleLayer();
    for (const auto& go : engine->Objects())
        if (go->layer == layer)
            for (Collider* c : go->GetComponents<Collider>())
                Physics::IgnoreCollision(c, copy, true);
}

namespace {
// A reference that is gone (the scene is being torn down) has nothing left to switch.
void Switch(Collider* a, Collider* b, bool ignore) {
    if (a && b)
        Physics::IgnoreCollision(a, b, ignore);
}
} // namespace

void OnChangePosition::OnTriggerEnter(Collider* other) {
    Switch(other, groundCollider.Get(), true);
    Switch(other, generateMeshCollider.Get(), false);
}

void OnChangePosition::OnTriggerExit(Collider* other) {
    Switch(other, generateMeshCollider.Get(), true);
    // An object that another hole is pulling in stays off the real ground: giving it back here
    // would leave it standing over the other hole's opening.
    Obstacle* obstacle = other->GetComponent<Obstacle>();
    HoleController* mine = GetComponent<HoleController>();
    if (obstacle && obstacle->hole && obstacle->hole.Get() != mine)
        return;
    // Nor does one of ours that has sunk below the ground: it is falling in, not coming back.
    Collider* ground = groundCollider.Get();
    if (obstacle && ground && obstacle->hole.Get() == mine && other->GetBounds().max.y < ground->GetBounds().max.y)
        return;
    Switch(other, ground, false);
}

void OnChangePosition::GiveBack(Collider* other) {
    Switch(other, generateMeshCollider.Get(), true);
    Switch(other, groundCollider.Get(), false);
}

void OnChangePosition::FixedUpdate() {
    Transform* t = GetTransform();
    if (t->GetVersion() == builtVersion)
        return;
    builtVersion = t->GetVersion();
    t->hasChanged = false;
    if (PolygonCollider2D* outline = hole2DCollider.Get()) {
        Vector3 p = t->GetPosition();
        Transform* o = outline->GetTransform();
        o->SetPosition({p.x, p.z, 0.0f});
        o->SetLocalScale(t->GetLocalScale() * initialScale);
    }
    MakeHole();
    Make3DMeshCollider();
    rebuilds++;
}

void OnChangePosition::MakeHole() {
    PolygonCollider2D* outline = hole2DCollider.Get();
    PolygonCollider2D* ground = ground2DCollider.Get();
    if (!outline || !ground)
        return;
    ground->SetPathCount(3);
    ground->SetPath(2 - playerNum, outline->TransformPath(0));
}

void OnChangePosition::Make3DMeshCollider() {
    PolygonCollider2D* ground = ground2DCollider.Get();
    MeshCollider* copy = generateMeshCollider.Get();
    if (!ground || !copy)
        return;
    generatedMesh.reset(); // the old mesh goes as the new one replaces it
    generatedMesh = ground->CreateMesh();
    copy->SetSharedMesh(generatedMesh);
}
