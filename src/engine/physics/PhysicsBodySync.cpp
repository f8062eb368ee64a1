#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

// Keeps Bullet's objects in step with the colliders: registration, the queue of colliders to visit,
// building and releasing their objects, the per-step sync and the write-back of dynamic bodies.

namespace {
// Steps a static or kinematic collider stays awake after its last move. Sleeping pairs cost no
// narrow-phase work, so resting objects fall asleep quickly.
constexpr int SLEEP_STEPS = 5;

// A static or kinematic collider that moves (a hole's ground copy, a walker, a car) keeps this much
// slack around its box in the broad phase, which then searches for new pairs only every few moves
// instead of on each one.
constexpr float STATIC_BOX_SLACK = 0.5f;

bool IsUsableBody(const Rigidbody* rb) {
    return rb && rb->IsActiveAndEnabled();
}
} // namespace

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
    if (changed)
        impl->staleForChanges = UINT64_MAX; // news the list of moved colliders may not have
    if (c->visitSlot >= 0)
        return;
    c->visitSlot = static_cast<int>(visits.size());
    visits.push_back(c);
}

void PhysicsWorld::Unvisit(Collider* c) {
    impl->staleForChanges = UINT64_MAX; // it may be in the list of moved colliders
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
    AdoptShape(c, c->BuildShape(scale, dynamic));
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

void PhysicsWorld::AdoptShape(Collider* c, btCollisionShape* shape) {
    c->shape = shape;
    btVector3 center;
    btScalar radius = 0.0f;
    shape->getBoundingSphere(center, radius);
    c->shapeSphereCenter = center.length();
    c->shapeSphereRadius = radius;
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
        AdoptShape(c, c->BuildShape(scale, dynamic));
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
    if (dynamic)
        impl->world.updateSingleAabb(object);
    else
        UpdateStaticBox(c);
    c->poseDirty = false;
    c->syncedVersion = version;
    c->idleSteps = 0;
}

void PhysicsWorld::Impl::World::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); i++) {
        btCollisionObject* object = m_collisionObjects[i];
        if (object->isActive() && !object->isStaticOrKinematicObject())
            updateSingleAabb(object);
    }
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
    impl->syncs++;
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
