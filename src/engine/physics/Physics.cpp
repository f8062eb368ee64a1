/*
 * Forwards each static call to the world that PhysicsWorld::Current() returns at that moment, so
 * no pointer is kept between calls. Setters and spatial queries go through WorldOrError, which
 * logs when there is no world, while the getters ask Current() themselves and quietly return a
 * default. The query overloads that return a vector wrap the ones that fill the caller's.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Debug.h"
#include "engine/physics/PhysicsWorld.h"

namespace {
// `call` is the bare method name, since the "Physics." prefix is added here. The result can be
// null, so callers test it before use.
PhysicsWorld* WorldOrError(const char* call) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w)
        Debug::LogError(std::string("Physics.") + call + ": no physics world is installed");
    return w;
}
} // namespace

Vector3 Physics::GetGravity() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->GetGravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& g) {
    if (PhysicsWorld* w = WorldOrError("SetGravity"))
        w->SetGravity(g);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* w = WorldOrError("IgnoreLayerCollision"))
        w->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* w = PhysicsWorld::Current();
    // Without a world the answer is false: the layers count as not ignored.
    return w && w->GetIgnoreLayerCollision(layerA, layerB);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (PhysicsWorld* w = WorldOrError("IgnoreCollision"))
        w->IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->GetIgnoreCollision(a, b);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, out, layerMask);
    return out;
}

void Physics::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out, int layerMask,
                            const ColliderFilter& accept) {
    // Emptied before the world is looked up, so a call without a world leaves no results from an
    // earlier query in `out`.
    out.clear();
    if (PhysicsWorld* w = WorldOrError("OverlapSphere"))
        w->OverlapSphere(center, radius, out, layerMask, accept);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, maxDistance, hits, layerMask);
    return hits;
}

void Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                         std::vector<RaycastHit>& hits, int layerMask) {
    hits.clear();
    if (PhysicsWorld* w = WorldOrError("RaycastAll"))
        w->RaycastAll(origin, direction, maxDistance, hits, layerMask);
}
