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
    const std::vector<const Collider*>* stale = nullptr; // sorted; tested on their own, not where Bullet has them
    const btTransform* testedPose = nullptr;             // the pose a collider tested on its own is at
    RayCallback(int m, const btVector3& f, const btVector3& t, std::vector<RaycastHit>& h)
        : mask(m), from(f), to(t), hits(h) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Collider* c = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return c && (LayerBit(c) & mask) && !(stale && std::binary_search(stale->begin(), stale->end(), c));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = ColliderOf(r.m_collisionObject);
        const btTransform& pose = testedPose ? *testedPose : r.m_collisionObject->getWorldTransform();
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal : pose.getBasis() * r.m_hitNormalLocal;
        float distance = (to - from).length() * r.m_hitFraction;
        auto found = std::find_if(hits.begin(), hits.end(), [c](const RaycastHit& h) { return h.collider == c; });
        if (found != hits.end() && found->distance <= distance)
            return m_closestHitFraction;
        RaycastHit hit;
        hit.collider = c;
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

bool PhysicsWorld::PoseStale(const Collider* c) {
    return c->visitSlot >= 0 && (c->GetTransform()->GetVersion() != c->syncedVersion || c->poseDirty);
}

const std::vector<const Collider*>& PhysicsWorld::StaleColliders() {
    // The camera casts several rays a frame with nothing moving in between: one walk serves them all.
    uint64_t changes = Transform::GetChangeCount();
    std::vector<const Collider*>& stale = impl->stale;
    if (impl->staleForChanges == changes && impl->staleForSyncs == impl->syncs)
        return stale;
    impl->staleForChanges = changes;
    impl->staleForSyncs = impl->syncs;
    stale.clear();
    for (const Collider* c : visits)
        if (PoseStale(c))
            stale.push_back(c);
    std::sort(stale.begin(), stale.end());
    // Where each is and a sphere round it that holds its whole shape, for every ray until the next change.
    std::vector<Impl::StaleReach>& reach = impl->staleReach;
    reach.clear();
    for (const Collider* c : stale) {
        Impl::StaleReach r;
        r.shapeStale = ShapeStale(c);
        const Transform* t = c->GetTransform();
        r.at = ToBt(t->GetPosition());
        if (!r.shapeStale)
            r.hold = glm::length((c->center + c->GetShapeOffset()) * AbsScale(t)) + c->shapeSphereCenter +
                     c->shapeSphereRadius;
        reach.push_back(r);
    }
    return stale;
}

bool PhysicsWorld::ShapeStale(const Collider* c) {
    return !c->object || c->needsRebuild || c->shapeDirty || AbsScale(c->GetTransform()) != c->builtScale;
}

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
    if (!(length > 0.0f) || !(maxDistance > 0.0f))
        return;
    // Whatever moved since the last sync is tested where it is now instead of being pushed into
    // Bullet: a ray cast every frame would otherwise sync every walker between two steps. Only a
    // collider whose shape must be rebuilt first makes the query sync.
    const std::vector<const Collider*>* stale = &StaleColliders();
    bool shapesCurrent = !structureDirty;
    for (size_t i = 0; i < stale->size(); i++)
        shapesCurrent = shapesCurrent && !((LayerBit((*stale)[i]) & layerMask) && impl->staleReach[i].shapeStale);
    static const std::vector<const Collider*> none;
    if (!shapesCurrent) {
        SyncForQuery();
        stale = &none;
    } else {
        pendingIdleTicks++; // it counts as a sync towards falling asleep, like any query
    }
    float reach = std::min(maxDistance, 1.0e6f);
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + direction / length * reach);
    RayCallback callback(layerMask, from, to, hits);
    callback.stale = stale;
    impl->world.rayTest(from, to, callback);
    btTransform rayFrom(btQuaternion::getIdentity(), from), rayTo(btQuaternion::getIdentity(), to);
    btVector3 ray = to - from;
    btVector3 inverse(ray[0] == 0.0f ? BT_LARGE_FLOAT : 1.0f / ray[0], ray[1] == 0.0f ? BT_LARGE_FLOAT : 1.0f / ray[1],
                      ray[2] == 0.0f ? BT_LARGE_FLOAT : 1.0f / ray[2]);
    unsigned int signs[3] = {inverse[0] < 0.0f, inverse[1] < 0.0f, inverse[2] < 0.0f};
    for (size_t i = 0; i < stale->size(); i++) {
        const Collider* c = (*stale)[i];
        if (!(LayerBit(c) & layerMask))
            continue;
        // First the sphere that holds the whole shape, then the broad phase's own test on the box
        // where the shape is now, then the shape.
        const Impl::StaleReach& r = impl->staleReach[i];
        btScalar along = btClamped((r.at - from).dot(ray) / ray.length2(), btScalar(0), btScalar(1));
        if ((r.at - (from + ray * along)).length2() > r.hold * r.hold)
            continue;
        Vector3 scale = AbsScale(c->GetTransform());
        btTransform pose = PoseOf(c, scale);
        btVector3 bounds[2];
        c->shape->getAabb(pose, bounds[0], bounds[1]);
        btScalar enter = 0.0f;
        if (!btRayAabb2(from, inverse, signs, bounds, enter, 0.0f, 1.0f))
            continue;
        callback.testedPose = &pose;
        btCollisionWorld::rayTestSingle(rayFrom, rayTo, c->object, c->shape, pose, callback);
        callback.testedPose = nullptr;
    }
    // Hits come in tree order; a handful, so sorting them costs next to nothing.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}
