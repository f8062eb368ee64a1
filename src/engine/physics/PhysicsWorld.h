#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class btCollisionShape;
class Collider;
class Engine;
class Rigidbody;

// The engine system that runs Bullet: one simulation step per fixed step, then the trigger and
// collision events. Kinematic and static colliders follow their Transform when it changes; dynamic
// bodies write their pose back. Objects that stop moving fall asleep and cost nothing until woken.
// The per-step work follows what changed: colliders hear of their Transform's moves and layer
// changes and queue themselves, so a sync visits only those and the awake static/kinematic ones.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // Adds a world to `engine` unless it has one; returns the world.
    static PhysicsWorld* Install(Engine& engine);
    // The current engine's world, or null.
    static PhysicsWorld* Current();

    int Order() const override { return -100; }
    void FixedStep(float fixedDeltaTime) override;

    Vector3 GetGravity() const;
    void SetGravity(const Vector3& g);

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    void IgnoreCollision(Collider* a, Collider* b, bool ignore);
    bool GetIgnoreCollision(const Collider* a, const Collider* b) const;

    // Into caller-owned buffers, emptied first (see Physics::OverlapSphere / RaycastAll).
    void OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out, int layerMask,
                       const ColliderFilter& accept = {});
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, std::vector<RaycastHit>& hits,
                    int layerMask);

    // Brings Bullet up to date with the scene (new colliders, moved objects) without stepping.
    void Sync();
    // Steps the last physics step took, for tests and benchmarks.
    int GetStepCount() const { return stepCount; }
    int GetColliderCount() const { return static_cast<int>(colliders.size()); }
    int GetAwakeBodyCount() const;

    struct Impl; // Bullet's side, in PhysicsWorldImpl.h

private:
    friend class Collider;
    friend class Rigidbody;
    struct ContactState;

    // Body sync (PhysicsBodySync.cpp).
    void Register(Collider* c);
    void Unregister(Collider* c);
    void Build(Collider* c);
    void Release(Collider* c);
    void Rebuild(Collider* c);
    // Gives `c` the shape just built for it, measuring what the queries read of it.
    static void AdoptShape(Collider* c, btCollisionShape* shape);
    void SyncCollider(Collider* c, int idleTicks = 1);
    void UpdateStaticBox(Collider* c);
    // Queues `c` for the next sync; `changed`: it has news Bullet must get before a query.
    void Visit(Collider* c, bool changed);
    void Unvisit(Collider* c);
    bool StaysAwake(const Collider* c) const;
    // Keeps `c` in the list of dynamic bodies exactly while it is one.
    void TrackBodyKind(Collider* c);
    void SyncForQuery();
    // Moved since the last sync: Bullet still has it where it was.
    static bool PoseStale(const Collider* c);
    // Every collider PoseStale holds for, sorted by address.
    const std::vector<const Collider*>& StaleColliders();
    // Bullet's shape no longer matches the collider, or there is none yet.
    static bool ShapeStale(const Collider* c);
    void WriteBack();

    // Pair filter (PhysicsPairFilter.cpp).
    bool PairAllowed(const Collider* a, const Collider* b) const;
    void RefilterPairsOf(Collider* c);
    void RefilterAllPairs();

    // Contact events (PhysicsContacts.cpp).
    void ProcessContacts();
    void SendExitsOf(Collider* c);
    bool StillAllowed(ContactState& s) const;

    std::unique_ptr<Impl> impl;
    std::vector<Collider*> colliders;
    std::array<uint32_t, 32> layerIgnore{}; // bit b of entry a: layers a and b do not meet
    uint32_t layerMatrixVersion = 0;        // rises with every change of layerIgnore
    uint32_t nextId = 1;
    int stepCount = 0;
    float lastStep = 0.02f;
    // Colliders the next sync visits: moved, re-layered, new or re-shaped ones, and static or
    // kinematic ones still awake (they count idle steps until they fall asleep). The walk goes in
    // collider-list order, as Bullet's results depend on the order of updates.
    std::vector<Collider*> visits;
    std::vector<Collider*> visiting; // the list being walked
    bool walking = false;
    bool changesPending = false; // a queued collider has news for Bullet
    Collider* writingBack = nullptr;
    std::vector<Collider*> dynamicBodies; // colliders simulated as dynamic bodies: what write-back reads
    // A query syncs only when a Transform changed or a collider waits for a build since the last
    // sync, and a queued collider has news; otherwise the idle ticks the skipped sync would have
    // counted are owed to the next real one.
    uint64_t syncedChangeCount = UINT64_MAX;
    bool structureDirty = true;
    int pendingIdleTicks = 0;
};
