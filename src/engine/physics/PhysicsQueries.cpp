/*
 * Answers sphere overlaps and raycasts by giving Bullet a callback that fills the caller's vector.
 * Both queries clear the vector, turn away unusable input, then sync before asking Bullet. Each
 * callback refuses colliders by layer in needsCollision, before any exact shape test, and
 * addSingleResult boils the contacts or hits that remain down to one entry per collider.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

// Scene queries: overlap tests and raycasts into caller-owned buffers, after bringing Bullet up to
// date with the scene.

namespace {
int LayerBit(const Collider* c) {
    // The mask keeps the shift within 0..31, wrapping as PairAllowed does: layer 33 counts as
    // layer 1.
    return 1 << (c->GetGameObject()->layer & 31);
}

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    int mask;
    const btCollisionObject* probe;
    std::vector<Collider*>& out;
    const ColliderFilter& accept;
    OverlapCallback(int m, const btCollisionObject* p, std::vector<Collider*>& o, const ColliderFilter& a)
        : mask(m), probe(p), out(o), accept(a) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        Collider* c = ColliderOf(object);
        // `accept` runs before the exact test, so it may be asked about a collider that turns out
        // not to touch the sphere. An empty filter accepts all.
        return c && (LayerBit(c) & mask) && (!accept || accept(c));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // The probe may arrive as either side of the contact.
        const btCollisionObject* other =
            w0->getCollisionObject() == probe ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = ColliderOf(other);
        // A positive distance is a gap, so only touching or penetrating points count. One collider
        // can yield several points, hence the search for duplicates.
        if (c && cp.getDistance() <= 0.0f && std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(c);
        return 0;
    }
};

struct RayCallback : btCollisionWorld::RayResultCallback {
    int mask;
    btVector3 from, to;
    std::vector<RaycastHit>& hits;
    RayCallback(int m, const btVector3& f, const btVector3& t, std::vector<RaycastHit>& h)
        : mask(m), from(f), to(t), hits(h) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Collider* c = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return c && (LayerBit(c) & mask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = ColliderOf(r.m_collisionObject);
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Bullet gives the hit as a fraction of the ray: 0.2 along a 50-unit ray is a distance of
        // 10.
        float distance = (to - from).length() * r.m_hitFraction;
        auto found = std::find_if(hits.begin(), hits.end(), [c](const RaycastHit& h) { return h.collider == c; });
        // A collider made of several pieces can be hit more than once; its nearest hit stays.
        if (found != hits.end() && found->distance <= distance)
            return m_closestHitFraction;
        RaycastHit hit;
        hit.collider = c;
        // `c` is not null here, since needsCollision turned such objects away.
        hit.rigidbody = c->GetAttachedRigidbody();
        hit.transform = c->GetTransform();
        hit.distance = distance;
        hit.point = FromBt(from.lerp(to, r.m_hitFraction));
        hit.normal = FromBt(normal.normalized());
        if (found != hits.end())
            *found = hit;
        else
            hits.push_back(hit);
        return m_closestHitFraction; // stays 1: every hit along the ray is wanted
    }
};
} // namespace

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out, int layerMask,
                                 const ColliderFilter& accept) {
    out.clear();
    // Written as a negation so that NaN is refused along with negative radii.
    if (!(radius >= 0.0f))
        return;
    SyncForQuery();
    // A radius of 0 is still a valid query, tested as a sphere of 0.0001.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback callback(layerMask, &probe, out, accept);
    impl->world.contactTest(&probe, callback);
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                              std::vector<RaycastHit>& hits, int layerMask) {
    hits.clear();
    float length = glm::length(direction);
    // A zero direction has no heading and would divide by zero below.
    if (!(length > 0.0f) || !(maxDistance > 0.0f))
        return;
    SyncForQuery();
    // An infinite maxDistance would give an end point Bullet can't use, so the reach is capped.
    float reach = std::min(maxDistance, 1.0e6f);
    btVector3 from = ToBt(origin);
    // Dividing by the length makes the reach world units: direction (0, 0, 2) with reach 10 ends
    // 10 units away, not 20.
    btVector3 to = ToBt(origin + direction / length * reach);
    RayCallback callback(layerMask, from, to, hits);
    impl->world.rayTest(from, to, callback);
    // Hits come in tree order; a handful, so sorting them costs next to nothing.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}
