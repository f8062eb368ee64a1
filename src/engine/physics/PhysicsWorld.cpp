/*
 * Connects Bullet to this world and drives it once per fixed step. FixedStep passes scene changes
 * in, advances the simulation, writes poses back and then handles contacts. During the advance the
 * dispatcher picks the algorithm for each pair and skips a sleeping body's pairs with solid static
 * colliders. The destructor detaches the colliders still registered.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/PlanarContactAlgorithm.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerOverlapAlgorithm.h"

// Construction, stepping and the engine hook-up; the rest of the world lives in PhysicsBodySync.cpp,
// PhysicsPairFilter.cpp, PhysicsContacts.cpp and PhysicsQueries.cpp.

btCollisionAlgorithm* PhysicsWorld::Impl::Dispatcher::findAlgorithm(const btCollisionObjectWrapper* a,
                                                                    const btCollisionObjectWrapper* b,
                                                                    btPersistentManifold* shared,
                                                                    ebtDispatcherQueryType type) {
    // Only the simulation's own pairs are diverted. contactTest asks for closest-point algorithms,
    // so overlap queries fall through to Bullet's and get real contact points.
    if (type == BT_CONTACT_POINT_ALGORITHMS && TriggerOverlapAlgorithm::Handles(a, b)) {
        btCollisionAlgorithmConstructionInfo info(this, 0);
        info.m_manifold = shared;
        // Bullet destroys the algorithm and returns its memory through the dispatcher, so it must
        // be allocated there too, not with plain new.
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

bool PhysicsWorld::Impl::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    // The pair comes in either order, so both are tried.
    if (SleepsUnder(a, b) || SleepsUnder(b, a))
        return false;
    return btCollisionDispatcher::needsCollision(a, b);
}

bool PhysicsWorld::Impl::Dispatcher::SleepsUnder(const btCollisionObject* body, const btCollisionObject* other) {
    // isStaticObject is false for kinematic objects, so those still collide with sleepers, and so
    // does a pair where either side has no contact response.
    return body->getActivationState() == ISLAND_SLEEPING && !body->isStaticOrKinematicObject() &&
           other->isStaticObject() && body->hasContactResponse() && other->hasContactResponse();
}

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {
    // The pair filter calls through `owner`, so it must be set before any collider enters the
    // broad phase.
    impl->dispatcher.owner = this;
    impl->filter.owner = this;
    // With this callback set, Bullet asks it instead of comparing collision groups and masks.
    impl->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&impl->filter);
    impl->world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Sleeping objects keep their boxes: moved ones are refreshed one by one.
    impl->world.setForceUpdateAllAabbs(false);
    impl->contacts.reserve(1024);
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : colliders) {
        // Runs while `impl` is still alive, as members are destroyed after this body. The
        // colliders themselves are not deleted: they lose their world, and -1 marks them as being
        // in none of its lists.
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
    // Bullet stores gravity per body and its world setter passes over sleeping ones, so the bodies
    // reapply their settings after it.
    for (Collider* c : colliders)
        if (c->body)
            c->body->ApplySettings();
}

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    lastStep = fixedDeltaTime;
    Sync();
    // With 0 substeps Bullet takes one step of exactly the given time, 0.02 for 0.02, with no
    // leftover carried over and no interpolation.
    impl->world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    stepCount++;
    // Poses go back before contacts are processed, so code reacting to a contact sees Transforms
    // from this step.
    WriteBack();
    ProcessContacts();
}

int PhysicsWorld::GetAwakeBodyCount() const {
    // Every collider in the world has exactly one Bullet object there.
    const btCollisionObjectArray& objects = impl->world.getCollisionObjectArray();
    int n = 0;
    // Static and kinematic objects count too while they are awake, not just dynamic bodies.
    for (int i = 0; i < objects.size(); i++)
        if (objects[i]->isActive())
            n++;
    return n;
}
