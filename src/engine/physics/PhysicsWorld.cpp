#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/PlanarContactAlgorithm.h"
#include "engine/physics/TriggerOverlapAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
// Steps a static or kinematic collider stays awake after its last move. Sleeping pairs cost no
// narrow-phase work, so resting objects fall asleep quickly.
constexpr int SLEEP_STEPS = 5;

// A static collider that moves (a hole's ground copy) keeps this much slack around its box in the
// broad phase, which then searches for new pairs only every few moves instead of on each one.
constexpr float STATIC_BOX_SLACK = 0.5f;

uint64_t PairKey(const Collider* a, const Collider* b, uint32_t ida, uint32_t idb) {
    (void)a;
    (void)b;
    return ida < idb ? (uint64_t(ida) << 32 | idb) : (uint64_t(idb) << 32 | ida);
}

Collider* ColliderOf(const btCollisionObject* o) {
    return static_cast<Collider*>(o->getUserPointer());
}

enum class EventKind { Enter, Stay, Exit };

struct RawContact {
    btVector3 pointA, pointB, normalOnB;
    float distance;
};

struct PendingEvent {
    EventKind kind;
    bool trigger;
    Collider* a;
    Collider* b;
    std::shared_ptr<ObjectLife> lifeA, lifeB;
    int firstContact = 0;
    int contactCount = 0;
};

// Calls `call` on every enabled component of `go` (and of the body's object when it is another one).
template <class F> void DeliverTo(GameObject* go, const char* hook, F&& call) {
    if (!go)
        return;
    auto life = go->Life();
    for (size_t i = 0; i < go->Components().size() && life->target; i++) {
        Component* c = go->Components()[i].get();
        if (c->IsActiveAndEnabled())
            SafeCall(c, hook, [&] { call(c); });
    }
}
} // namespace

struct PhysicsWorld::ContactState {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    uint32_t stamp = 0;
    // While both sides rest, the pair stays if it is still allowed: the answer is kept with the
    // filter versions it was found for, so resting pairs are not re-filtered every step.
    bool allowedKnown = false;
    bool allowed = false;
    uint32_t filterA = 0, filterB = 0, layerMatrix = 0;
};

struct PhysicsWorld::Impl {
    struct Dispatcher : btCollisionDispatcher {
        explicit Dispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {}
        PhysicsWorld* owner = nullptr;

        // Trigger pairs only report overlap, so they skip contact generation altogether.
        btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                            btPersistentManifold* shared, ebtDispatcherQueryType type) override {
            if (type == BT_CONTACT_POINT_ALGORITHMS && TriggerOverlapAlgorithm::Handles(a, b)) {
                btCollisionAlgorithmConstructionInfo info(this, 0);
                info.m_manifold = shared;
                void* memory = allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
                return new (memory) TriggerOverlapAlgorithm(info, a, b);
            }
            if (type == BT_CONTACT_POINT_ALGORITHMS && PlanarContactAlgorithm::Handles(a, b)) {
                btCollisionAlgorithmConstructionInfo info(this, 0);
                info.m_manifold = shared;
                void* memory = allocateCollisionAlgorithm(sizeof(PlanarContactAlgorithm));
                return new (memory) PlanarContactAlgorithm(info, a, b);
            }
            return btCollisionDispatcher::findAlgorithm(a, b, shared, type);
        }

        // A sleeping body does not feel a solid static collider moving under it (only kinematic movers
        // wake what they touch), so until it wakes the pair has nothing to compute: its contacts stay
        // as they were, like those of a pair asleep on both sides. A hole's ground copy moves under
        // the big objects resting on it every step its hole moves.
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
            if (SleepsUnder(a, b) || SleepsUnder(b, a))
                return false;
            return btCollisionDispatcher::needsCollision(a, b);
        }
        static bool SleepsUnder(const btCollisionObject* body, const btCollisionObject* other) {
            return body->getActivationState() == ISLAND_SLEEPING && !body->isStaticOrKinematicObject() &&
                   other->isStaticObject() && body->hasContactResponse() && other->hasContactResponse();
        }
    };
    // The broad phase keeps only pairs that may meet: one side has a body, not both the same body,
    // layers that meet and no switch between them. Switches and layer changes re-filter the pairs
    // concerned at once, so the narrow phase never sees a refused pair and sleeping objects never
    // pay for pairs they cannot have (a hole's ground copy overlaps the whole town).
    struct PairFilter : btOverlapFilterCallback {
        const PhysicsWorld* owner = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            Collider* a = ColliderOf(static_cast<btCollisionObject*>(p0->m_clientObject));
            Collider* b = ColliderOf(static_cast<btCollisionObject*>(p1->m_clientObject));
            if (!a || !b)
                return true; // query probes
            return owner->PairAllowed(a, b);
        }
    };

    // Offers every proxy overlapping one collider's box to the pair cache (which filters them).
    struct PairFinder : btBroadphaseAabbCallback {
        btOverlappingPairCache* cache = nullptr;
        btBroadphaseProxy* self = nullptr;
        bool process(const btBroadphaseProxy* proxy) override {
            if (proxy != self)
                cache->addOverlappingPair(self, const_cast<btBroadphaseProxy*>(proxy));
            return true;
        }
    };

    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    std::unordered_map<uint64_t, ContactState> contacts;
    std::vector<PendingEvent> events;
    std::vector<RawContact> raw;
    std::vector<Collider*> moved; // dynamic bodies written back this step
    Collision collision;          // reused for every collision hook
    uint32_t stamp = 0;
};

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {
    impl->dispatcher.owner = this;
    impl->filter.owner = this;
    impl->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&impl->filter);
    impl->world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Sleeping objects keep their boxes: moved ones are refreshed one by one.
    impl->world.setForceUpdateAllAabbs(false);
    impl->contacts.reserve(1024);
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : colliders) {
        Release(c);
        if (Transform* t = c->GetWatched())
            t->RemoveWatcher(c);
        c->world = nullptr;
        c->slot = -1;
        c->visitSlot = -1;
        c->dynamicSlot = -1;
    }
    colliders.clear();
    visits.clear();
    dynamicBodies.clear();
}

PhysicsWorld* PhysicsWorld::Install(Engine& engine) {
    if (auto* existing = engine.GetSystem<PhysicsWorld>())
        return existing;
    return engine.AddSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Current() {
    return Engine::System<PhysicsWorld>();
}

Vector3 PhysicsWorld::GetGravity() const {
    return FromBt(impl->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    impl->world.setGravity(ToBt(g));
    for (Collider* c : colliders)
        if (c->body)
            c->body->ApplySettings();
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

void PhysicsWorld::Register(Collider* c) {
    if (c->world == this)
        return;
    if (c->id == 0)
        c->id = nextId++;
    c->world = this;
    c->slot = static_cast<int>(colliders.size());
    c->needsRebuild = true;
    structureDirty = true;
    colliders.push_back(c);
    c->GetTransform()->AddWatcher(c);
    Visit(c, true);
}

void PhysicsWorld::Unregister(Collider* c) {
    if (c->world != this)
        return;
    SendExitsOf(c);
    if (c->world != this)
        return; // an exit hook already took it out
    Release(c);
    Unvisit(c);
    if (Transform* t = c->GetWatched())
        t->RemoveWatcher(c);
    int slot = c->slot;
    colliders[slot] = colliders.back();
    colliders[slot]->slot = slot;
    colliders.pop_back();
    c->slot = -1;
    c->world = nullptr;
}

void PhysicsWorld::Visit(Collider* c, bool changed) {
    changesPending |= changed;
    if (c->visitSlot >= 0)
        return;
    c->visitSlot = static_cast<int>(visits.size());
    visits.push_back(c);
}

void PhysicsWorld::Unvisit(Collider* c) {
    if (int i = c->visitSlot; i >= 0) {
        visits[i] = visits.back();
        visits[i]->visitSlot = i;
        visits.pop_back();
        c->visitSlot = -1;
    }
    if (walking)
        std::replace(visiting.begin(), visiting.end(), c, static_cast<Collider*>(nullptr));
}

void PhysicsWorld::TrackBodyKind(Collider* c) {
    bool dynamic = c->world == this && c->object && c->body && !c->body->IsKinematic();
    if (dynamic && c->dynamicSlot < 0) {
        c->dynamicSlot = static_cast<int>(dynamicBodies.size());
        dynamicBodies.push_back(c);
    } else if (!dynamic && c->dynamicSlot >= 0) {
        int i = c->dynamicSlot;
        dynamicBodies[i] = dynamicBodies.back();
        dynamicBodies[i]->dynamicSlot = i;
        dynamicBodies.pop_back();
        c->dynamicSlot = -1;
    }
}

bool PhysicsWorld::StaysAwake(const Collider* c) const {
    bool dynamic = c->body && !c->body->IsKinematic();
    return !dynamic && c->object && c->object->isActive();
}

namespace {
btTransform PoseOf(const Collider* c, const Vector3& scale) {
    Transform* t = c->GetTransform();
    Quaternion rotation = t->GetRotation();
    Vector3 position = t->GetPosition() + rotation * ((c->center + c->GetShapeOffset()) * scale);
    return btTransform(ToBt(rotation), ToBt(position));
}

Vector3 AbsScale(const Transform* t) {
    return glm::abs(t->GetLossyScale());
}

bool IsUsableBody(const Rigidbody* rb) {
    return rb && rb->IsActiveAndEnabled();
}
} // namespace

void PhysicsWorld::Build(Collider* c) {
    c->needsRebuild = false;
    GameObject* go = c->GetGameObject();
    Transform* t = go->GetTransform();
    c->transform = t;
    Rigidbody* own = go->GetComponent<Rigidbody>();
    Rigidbody* parentBody = go->GetComponentInParent<Rigidbody>();
    c->attached = IsUsableBody(parentBody) ? parentBody : nullptr;
    bool primary = IsUsableBody(own) && (!own->collider || own->collider == c);
    bool dynamic = primary && !own->IsKinematic();
    Vector3 scale = AbsScale(t);
    c->shape = c->BuildShape(scale, dynamic);
    c->builtScale = scale;
    c->shapeDirty = false;
    c->shapeOffset = Vector3(0.0f);
    c->poseDirty = false;
    c->broadBox = {Vector3(1.0f), Vector3(-1.0f)};
    btTransform pose = PoseOf(c, scale);
    if (primary) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, c->shape, btVector3(0, 0, 0));
        info.m_startWorldTransform = pose;
        auto* body = new btRigidBody(info);
        own->collider = c;
        own->rigid = body;
        c->body = own;
        c->object = body;
        body->setUserPointer(c);
        own->ApplySettings();
        if (c->isTrigger)
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        impl->world.addRigidBody(body, 1, -1);
        own->ApplySettings(); // adding to the world resets gravity
        body->activate(true);
    } else {
        auto* object = new btCollisionObject();
        object->setCollisionShape(c->shape);
        object->setWorldTransform(pose);
        object->setInterpolationWorldTransform(pose);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (c->isTrigger)
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        object->setUserPointer(c);
        c->object = object;
        impl->world.addCollisionObject(object, 1, -1);
        object->setActivationState(ACTIVE_TAG);
    }
    c->syncedVersion = t->GetVersion();
    c->idleSteps = 0;
    c->builtLayer = go->layer;
    c->filterVersion++; // attached body
}

void PhysicsWorld::Release(Collider* c) {
    if (!c->object)
        return;
    if (Rigidbody* rb = c->body) {
        auto* body = static_cast<btRigidBody*>(c->object);
        rb->velocity = FromBt(body->getLinearVelocity());
        rb->angularVelocity = FromBt(body->getAngularVelocity());
        impl->world.removeRigidBody(body);
        rb->rigid = nullptr;
        rb->collider = nullptr;
        c->body = nullptr;
    } else {
        impl->world.removeCollisionObject(c->object);
    }
    delete c->object;
    delete c->shape;
    c->object = nullptr;
    c->shape = nullptr;
    c->attached = nullptr;
    TrackBodyKind(c);
    c->filterVersion++;
}

void PhysicsWorld::Rebuild(Collider* c) {
    Release(c);
    c->needsRebuild = true;
    structureDirty = true;
    Visit(c, true);
}

void PhysicsWorld::SyncCollider(Collider* c, int idleTicks) {
    if (c->needsRebuild) {
        Release(c);
        Build(c);
        return;
    }
    if (c->GetGameObject()->layer != c->builtLayer)
        RefilterPairsOf(c);
    Transform* t = c->transform;
    uint64_t version = t->GetVersion();
    btCollisionObject* object = c->object;
    bool dynamic = c->body && !c->body->IsKinematic();
    bool kinematic = c->body && c->body->IsKinematic();
    if (version == c->syncedVersion && !c->shapeDirty && !c->poseDirty) {
        if (!dynamic && object->isActive() && (c->idleSteps += idleTicks) >= SLEEP_STEPS) {
            object->setActivationState(ISLAND_SLEEPING);
            if (kinematic) {
                auto* body = static_cast<btRigidBody*>(object);
                body->setLinearVelocity(btVector3(0, 0, 0));
                body->setAngularVelocity(btVector3(0, 0, 0));
            }
        }
        return;
    }
    Vector3 scale = AbsScale(t);
    if (c->shapeDirty || scale != c->builtScale) {
        btCollisionShape* old = c->shape;
        // The cached pair algorithms may point into the old shape.
        impl->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(),
                                                                        &impl->dispatcher);
        c->shape = c->BuildShape(scale, dynamic);
        object->setCollisionShape(c->shape);
        c->builtScale = scale;
        c->shapeDirty = false;
        c->shapeOffset = Vector3(0.0f);
        delete old;
        if (c->body)
            c->body->ApplySettings();
    }
    btTransform pose = PoseOf(c, scale);
    object->setWorldTransform(pose);
    if (!kinematic)
        object->setInterpolationWorldTransform(pose); // kinematic bodies derive their velocity from the move
    if (c->body)
        object->activate(true);
    else
        object->setActivationState(ACTIVE_TAG);
    if (c->body)
        impl->world.updateSingleAabb(object);
    else
        UpdateStaticBox(c);
    c->poseDirty = false;
    c->syncedVersion = version;
    c->idleSteps = 0;
}

void PhysicsWorld::UpdateStaticBox(Collider* c) {
    btCollisionObject* object = c->object;
    btVector3 min, max;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), min, max);
    btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    Vector3 lo = FromBt(min - threshold), hi = FromBt(max + threshold);
    Bounds& box = c->broadBox;
    // Re-centred once the shape leaves it, or when the shape has shrunk well inside it.
    bool inside = glm::all(glm::lessThanEqual(box.min, lo)) && glm::all(glm::lessThanEqual(hi, box.max));
    Vector3 slack(2.0f * STATIC_BOX_SLACK);
    bool loose = glm::any(glm::greaterThan(lo - box.min, slack)) || glm::any(glm::greaterThan(box.max - hi, slack));
    if (!inside || loose)
        box = {lo - STATIC_BOX_SLACK, hi + STATIC_BOX_SLACK};
    // Within the box the broad phase already holds this is cheap: it searches only when it grows.
    impl->broadphase.setAabb(object->getBroadphaseHandle(), ToBt(box.min), ToBt(box.max), &impl->dispatcher);
}

void PhysicsWorld::Sync() {
    // Taken before the walk: a change made while it runs makes the next query walk again.
    uint64_t changeCount = Transform::GetChangeCount();
    structureDirty = false;
    changesPending = false;
    int idleTicks = 1 + pendingIdleTicks;
    pendingIdleTicks = 0;
    // Changes made while the walk runs (a body's settings on build) queue for the next sync.
    visiting.swap(visits);
    for (Collider* c : visiting)
        c->visitSlot = -1;
    std::sort(visiting.begin(), visiting.end(), [](const Collider* a, const Collider* b) { return a->slot < b->slot; });
    walking = true;
    for (size_t i = 0; i < visiting.size(); i++) {
        Collider* c = visiting[i];
        if (!c)
            continue; // left the world during the walk
        SyncCollider(c, idleTicks);
        if (c->world == this && StaysAwake(c))
            Visit(c, false);
    }
    walking = false;
    visiting.clear();
    syncedChangeCount = changeCount;
}

void PhysicsWorld::SyncForQuery() {
    if (!structureDirty && Transform::GetChangeCount() == syncedChangeCount) {
        pendingIdleTicks++;
        return;
    }
    if (!changesPending) {
        // Only idle counting to do: owe it, as if it had run now.
        syncedChangeCount = Transform::GetChangeCount();
        structureDirty = false;
        pendingIdleTicks++;
        return;
    }
    Sync();
}

void PhysicsWorld::WriteBack() {
    // Only awake dynamic bodies moved. They go in collider-list order like every other update.
    std::vector<Collider*>& moved = impl->moved;
    moved.clear();
    for (Collider* c : dynamicBodies)
        if (c->object->isActive() && !c->body->IsKinematic())
            moved.push_back(c);
    std::sort(moved.begin(), moved.end(), [](const Collider* a, const Collider* b) { return a->slot < b->slot; });
    for (Collider* c : moved) {
        const btTransform& pose = c->object->getWorldTransform();
        Transform* t = c->GetTransform();
        Quaternion rotation = FromBt(pose.getRotation());
        Vector3 position = FromBt(pose.getOrigin()) - rotation * ((c->center + c->shapeOffset) * c->builtScale);
        writingBack = c;
        t->SetPositionAndRotation(position, rotation);
        c->syncedVersion = t->GetVersion();
    }
    writingBack = nullptr;
}

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    lastStep = fixedDeltaTime;
    Sync();
    impl->world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    stepCount++;
    WriteBack();
    ProcessContacts();
}

int PhysicsWorld::GetAwakeBodyCount() const {
    // Every collider in the world has exactly one Bullet object there.
    const btCollisionObjectArray& objects = impl->world.getCollisionObjectArray();
    int n = 0;
    for (int i = 0; i < objects.size(); i++)
        if (objects[i]->isActive())
            n++;
    return n;
}

namespace {
void FillCollision(Collision& out, Collider* self, Collider* other, const RawContact* contacts, int count,
                   bool selfIsA) {
    out.collider = other;
    out.rigidbody = other->GetAttachedRigidbody();
    out.gameObject = other->GetGameObject();
    out.transform = other->GetTransform();
    Rigidbody* mine = self->GetAttachedRigidbody();
    Vector3 vSelf = mine ? mine->GetVelocity() : Vector3(0.0f);
    Vector3 vOther = out.rigidbody ? out.rigidbody->GetVelocity() : Vector3(0.0f);
    out.relativeVelocity = vOther - vSelf;
    out.contacts.clear();
    for (int i = 0; i < count; i++) {
        const RawContact& r = contacts[i];
        ContactPoint p;
        p.point = FromBt((r.pointA + r.pointB) * 0.5f);
        p.normal = FromBt(selfIsA ? r.normalOnB : -r.normalOnB);
        p.separation = r.distance;
        p.thisCollider = self;
        p.otherCollider = other;
        out.contacts.push_back(p);
    }
}

// Both objects hear about the pair: the collider's own object, and the body's object if different.
template <class F> void DeliverBoth(Collider* c, const char* hook, F&& call) {
    GameObject* go = c->GetGameObject();
    Rigidbody* rb = c->GetAttachedRigidbody();
    DeliverTo(go, hook, call);
    if (rb && rb->GetGameObject() != go && c->Life()->target)
        DeliverTo(rb->GetGameObject(), hook, call);
}
} // namespace

void PhysicsWorld::ProcessContacts() {
    Impl& m = *impl;
    uint32_t stamp = ++m.stamp;
    m.events.clear();
    m.raw.clear();
    int manifolds = m.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; i++) {
        btPersistentManifold* manifold = m.dispatcher.getManifoldByIndexInternal(i);
        int points = manifold->getNumContacts();
        if (points == 0)
            continue;
        // A sleeping pair keeps its state without a look-up; see the exit pass below.
        if (!manifold->getBody0()->isActive() && !manifold->getBody1()->isActive())
            continue;
        Collider* a = ColliderOf(manifold->getBody0());
        Collider* b = ColliderOf(manifold->getBody1());
        if (!a || !b)
            continue;
        bool trigger = a->isTrigger || b->isTrigger;
        if (trigger) {
            bool overlap = false;
            for (int j = 0; j < points && !overlap; j++)
                overlap = manifold->getContactPoint(j).getDistance() <= 0.0f;
            if (!overlap)
                continue;
        }
        uint64_t key = PairKey(a, b, a->id, b->id);
        auto [it, inserted] = m.contacts.try_emplace(key);
        ContactState& state = it->second;
        if (!inserted && state.stamp == stamp)
            continue;
        state.stamp = stamp;
        if (inserted) {
            state.a = a;
            state.b = b;
            state.trigger = trigger;
        }
        PendingEvent e{inserted ? EventKind::Enter : EventKind::Stay,
                       state.trigger,
                       state.a,
                       state.b,
                       state.a->Life(),
                       state.b->Life()};
        if (!state.trigger) {
            e.firstContact = static_cast<int>(m.raw.size());
            bool swapped = state.a != a;
            for (int j = 0; j < points; j++) {
                const btManifoldPoint& p = manifold->getContactPoint(j);
                RawContact r{p.getPositionWorldOnA(), p.getPositionWorldOnB(), p.m_normalWorldOnB, p.getDistance()};
                if (swapped) {
                    std::swap(r.pointA, r.pointB);
                    r.normalOnB = -r.normalOnB;
                }
                m.raw.push_back(r);
            }
            e.contactCount = points;
        }
        m.events.push_back(std::move(e));
    }
    for (auto it = m.contacts.begin(); it != m.contacts.end();) {
        ContactState& c = it->second;
        bool asleep = c.a->object && c.b->object && !c.a->object->isActive() && !c.b->object->isActive();
        if (c.stamp != stamp && !(asleep && StillAllowed(c))) {
            m.events.push_back({EventKind::Exit, it->second.trigger, it->second.a, it->second.b, it->second.a->Life(),
                                it->second.b->Life()});
            it = m.contacts.erase(it);
        } else {
            ++it;
        }
    }
    // Hooks may destroy, disable or move anything: every event checks that both sides still live.
    auto events = std::move(m.events);
    m.events.clear();
    for (const PendingEvent& e : events) {
        if (!e.lifeA->target || !e.lifeB->target)
            continue;
        if (e.kind != EventKind::Exit && (e.a->world != this || e.b->world != this))
            continue;
        Collider* a = e.a;
        Collider* b = e.b;
        if (e.trigger) {
            const char* hook = e.kind == EventKind::Enter  ? "OnTriggerEnter"
                               : e.kind == EventKind::Stay ? "OnTriggerStay"
                                                           : "OnTriggerExit";
            auto send = [&](Collider* self, Collider* other, const std::shared_ptr<ObjectLife>& otherLife) {
                DeliverBoth(self, hook, [&](Component* c) {
                    if (!otherLife->target)
                        return;
                    if (e.kind == EventKind::Enter)
                        c->OnTriggerEnter(other);
                    else if (e.kind == EventKind::Stay)
                        c->OnTriggerStay(other);
                    else
                        c->OnTriggerExit(other);
                });
            };
            send(a, b, e.lifeB);
            if (e.lifeA->target && e.lifeB->target)
                send(b, a, e.lifeA);
            continue;
        }
        const char* hook = e.kind == EventKind::Enter  ? "OnCollisionEnter"
                           : e.kind == EventKind::Stay ? "OnCollisionStay"
                                                       : "OnCollisionExit";
        const RawContact* contacts = m.raw.data() + e.firstContact;
        auto send = [&](Collider* self, Collider* other, bool selfIsA) {
            Collision collision;
            FillCollision(collision, self, other, contacts, e.contactCount, selfIsA);
            const std::shared_ptr<ObjectLife>& otherLife = selfIsA ? e.lifeB : e.lifeA;
            DeliverBoth(self, hook, [&](Component* c) {
                if (!otherLife->target)
                    return;
                if (e.kind == EventKind::Enter)
                    c->OnCollisionEnter(collision);
                else if (e.kind == EventKind::Stay)
                    c->OnCollisionStay(collision);
                else
                    c->OnCollisionExit(collision);
            });
        };
        send(a, b, true);
        if (e.lifeA->target && e.lifeB->target)
            send(b, a, false);
    }
}

bool PhysicsWorld::StillAllowed(ContactState& s) const {
    if (!s.allowedKnown || s.filterA != s.a->filterVersion || s.filterB != s.b->filterVersion ||
        s.layerMatrix != layerMatrixVersion) {
        s.allowed = PairAllowed(s.a, s.b);
        s.allowedKnown = true;
        s.filterA = s.a->filterVersion;
        s.filterB = s.b->filterVersion;
        s.layerMatrix = layerMatrixVersion;
    }
    return s.allowed;
}

void PhysicsWorld::SendExitsOf(Collider* gone) {
    Impl& m = *impl;
    std::vector<ContactState> ended;
    for (auto it = m.contacts.begin(); it != m.contacts.end();) {
        if (it->second.a == gone || it->second.b == gone) {
            ended.push_back(it->second);
            it = m.contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (const ContactState& s : ended) {
        auto lifeA = s.a->Life();
        auto lifeB = s.b->Life();
        if (!lifeA->target || !lifeB->target)
            continue;
        auto send = [&](Collider* self, Collider* other, const std::shared_ptr<ObjectLife>& otherLife) {
            if (s.trigger) {
                DeliverBoth(self, "OnTriggerExit", [&](Component* c) {
                    if (otherLife->target)
                        c->OnTriggerExit(other);
                });
            } else {
                Collision collision;
                FillCollision(collision, self, other, nullptr, 0, true);
                DeliverBoth(self, "OnCollisionExit", [&](Component* c) {
                    if (otherLife->target)
                        c->OnCollisionExit(collision);
                });
            }
        };
        send(s.a, s.b, lifeB);
        if (lifeA->target && lifeB->target)
            send(s.b, s.a, lifeA);
    }
}

namespace {
int LayerBit(const Collider* c) {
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
        return c && (LayerBit(c) & mask) && (!accept || accept(c));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        const btCollisionObject* other =
            w0->getCollisionObject() == probe ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = ColliderOf(other);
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

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out, int layerMask,
                                 const ColliderFilter& accept) {
    out.clear();
    if (!(radius >= 0.0f))
        return;
    SyncForQuery();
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
    SyncForQuery();
    float reach = std::min(maxDistance, 1.0e6f);
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + direction / length * reach);
    RayCallback callback(layerMask, from, to, hits);
    impl->world.rayTest(from, to, callback);
    // Hits come in tree order; a handful, so sorting them costs next to nothing.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}
