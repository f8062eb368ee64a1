#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

#include <string>

// Which collider pairs the broad phase keeps: the layer matrix, the per-pair switches, and the
// re-filtering of existing pairs when either changes.

bool PhysicsWorld::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    Collider* a = ColliderOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    Collider* b = ColliderOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b)
        return true; // query probes
    return owner->PairAllowed(a, b);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) {
        Debug::LogError("Physics: no such layer in IgnoreLayerCollision (" + std::to_string(layerA) + ", " +
                        std::to_string(layerB) + ")");
        return;
    }
    if (ignore) {
        layerIgnore[layerA] |= 1u << layerB;
        layerIgnore[layerB] |= 1u << layerA;
    } else {
        layerIgnore[layerA] &= ~(1u << layerB);
        layerIgnore[layerB] &= ~(1u << layerA);
    }
    layerMatrixVersion++;
    RefilterAllPairs();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32)
        return false;
    return (layerIgnore[layerA] >> layerB) & 1u;
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) {
        Debug::LogError("Physics: IgnoreCollision needs two colliders");
        return;
    }
    if (a == b || a->IgnoresPair(b) == ignore)
        return;
    if (ignore) {
        a->ignoredWith.push_back(b);
        b->ignoredWith.push_back(a);
    } else {
        std::erase(a->ignoredWith, b);
        std::erase(b->ignoredWith, a);
    }
    // Only this pair's answer changed: a resting contact between them asks again.
    if (a->id && b->id)
        if (auto it = impl->contacts.find(PairKey(a, b, a->id, b->id)); it != impl->contacts.end())
            it->second.allowedKnown = false;
    if (a->world != this || b->world != this || !a->object || !b->object)
        return; // applied when they enter the world
    btBroadphaseProxy* pa = a->object->getBroadphaseHandle();
    btBroadphaseProxy* pb = b->object->getBroadphaseHandle();
    btOverlappingPairCache* cache = impl->broadphase.getOverlappingPairCache();
    if (ignore)
        cache->removeOverlappingPair(pa, pb, &impl->dispatcher);
    else if (TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax))
        cache->addOverlappingPair(pa, pb);
}

void PhysicsWorld::RefilterPairsOf(Collider* c) {
    if (!c->object)
        return;
    c->builtLayer = c->GetGameObject()->layer;
    btOverlappingPairCache* cache = impl->broadphase.getOverlappingPairCache();
    btBroadphaseProxy* self = c->object->getBroadphaseHandle();
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    for (int i = pairs.size() - 1; i >= 0; i--) {
        btBroadphasePair& p = pairs[i];
        if (p.m_pProxy0 != self && p.m_pProxy1 != self)
            continue;
        Collider* a = ColliderOf(static_cast<btCollisionObject*>(p.m_pProxy0->m_clientObject));
        Collider* b = ColliderOf(static_cast<btCollisionObject*>(p.m_pProxy1->m_clientObject));
        if (a && b && !PairAllowed(a, b))
            cache->removeOverlappingPair(p.m_pProxy0, p.m_pProxy1, &impl->dispatcher);
    }
    Impl::PairFinder finder;
    finder.cache = cache;
    finder.self = self;
    impl->broadphase.aabbTest(self->m_aabbMin, self->m_aabbMax, finder);
}

void PhysicsWorld::RefilterAllPairs() {
    btOverlappingPairCache* cache = impl->broadphase.getOverlappingPairCache();
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    for (int i = pairs.size() - 1; i >= 0; i--) {
        btBroadphasePair& p = pairs[i];
        Collider* a = ColliderOf(static_cast<btCollisionObject*>(p.m_pProxy0->m_clientObject));
        Collider* b = ColliderOf(static_cast<btCollisionObject*>(p.m_pProxy1->m_clientObject));
        if (a && b && !PairAllowed(a, b))
            cache->removeOverlappingPair(p.m_pProxy0, p.m_pProxy1, &impl->dispatcher);
    }
    for (Collider* c : colliders) {
        if (!c->object)
            continue;
        Impl::PairFinder finder;
        finder.cache = cache;
        finder.self = c->object->getBroadphaseHandle();
        impl->broadphase.aabbTest(finder.self->m_aabbMin, finder.self->m_aabbMax, finder);
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    return a && b && a->IgnoresPair(b);
}

// Resting contacts keep this answer until it may change: a collider's layer, body or body kind (its
// `filterVersion`), the layer matrix (`layerMatrixVersion`) or the pair's switch (IgnoreCollision
// forgets that pair's answer). Anything new read here needs the same.
bool PhysicsWorld::PairAllowed(const Collider* a, const Collider* b) const {
    if (!a->attached && !b->attached)
        return false;
    if (a->attached == b->attached)
        return false;
    int la = a->GetGameObject()->layer & 31;
    int lb = b->GetGameObject()->layer & 31;
    if ((layerIgnore[la] >> lb) & 1u)
        return false;
    // Neither side moves under forces (kinematic or static): there is no contact to resolve, so
    // only a trigger has a use for the pair.
    auto dynamic = [](const Collider* c) { return c->body && !c->body->IsKinematic(); };
    if (!a->isTrigger && !b->isTrigger && !dynamic(a) && !dynamic(b))
        return false;
    return !a->IgnoresPair(b);
}
