#pragma once

// The Bullet state behind PhysicsWorld, shared by its source files only (PhysicsWorld.cpp,
// PhysicsBodySync.cpp, PhysicsPairFilter.cpp, PhysicsContacts.cpp, PhysicsQueries.cpp).
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

inline uint64_t PairKey(const Collider* a, const Collider* b, uint32_t ida, uint32_t idb) {
    (void)a;
    (void)b;
    return ida < idb ? (uint64_t(ida) << 32 | idb) : (uint64_t(idb) << 32 | ida);
}

inline Collider* ColliderOf(const btCollisionObject* o) {
    return static_cast<Collider*>(o->getUserPointer());
}

// Where a collider's Bullet object belongs for its Transform now, at that scale.
inline btTransform PoseOf(const Collider* c, const Vector3& scale) {
    Transform* t = c->GetTransform();
    Quaternion rotation = t->GetRotation();
    Vector3 position = t->GetPosition() + rotation * ((c->center + c->GetShapeOffset()) * scale);
    return btTransform(ToBt(rotation), ToBt(position));
}

inline Vector3 AbsScale(const Transform* t) {
    return glm::abs(t->GetLossyScale());
}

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
                                            btPersistentManifold* shared, ebtDispatcherQueryType type) override;
        // A sleeping body does not feel a solid static collider moving under it (only kinematic movers
        // wake what they touch), so until it wakes the pair has nothing to compute: its contacts stay
        // as they were, like those of a pair asleep on both sides. A hole's ground copy moves under
        // the big objects resting on it every step its hole moves.
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
        static bool SleepsUnder(const btCollisionObject* body, const btCollisionObject* other);
    };
    // The broad phase keeps only pairs that may meet: one side has a body, not both the same body,
    // layers that meet and no switch between them. Switches and layer changes re-filter the pairs
    // concerned at once, so the narrow phase never sees a refused pair and sleeping objects never
    // pay for pairs they cannot have (a hole's ground copy overlaps the whole town).
    struct PairFilter : btOverlapFilterCallback {
        const PhysicsWorld* owner = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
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

    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Bullet refreshes the broad-phase box of every awake object each step; only dynamic bodies need
    // it: the sync gives static and kinematic colliders theirs, with slack, as they move.
    struct World : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void updateAabbs() override;
    };
    World world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    std::unordered_map<uint64_t, ContactState> contacts;
    std::vector<PendingEvent> events;
    std::vector<RawContact> raw;
    std::vector<Collider*> moved; // dynamic bodies written back this step
    // The colliders that moved since the last sync, sorted, as of a count of Transform changes and syncs.
    std::vector<const Collider*> stale;
    struct StaleReach {
        btVector3 at{0, 0, 0}; // the object's origin now
        float hold = 0.0f;     // a sphere there of this radius holds the whole shape
        bool shapeStale = false;
    };
    std::vector<StaleReach> staleReach; // one for each of `stale`
    uint64_t staleForChanges = UINT64_MAX, staleForSyncs = 0;
    uint64_t syncs = 0;
    Collision collision; // reused for every collision hook
    uint32_t stamp = 0;
};
