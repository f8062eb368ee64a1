#pragma once

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

// A pair algorithm of ours that keeps its contacts in one manifold of its own and has no use for
// time of impact (a trigger test, the contacts on a flat mesh).
class ManifoldAlgorithm : public btActivatingCollisionAlgorithm {
public:
    using btActivatingCollisionAlgorithm::btActivatingCollisionAlgorithm;
    ~ManifoldAlgorithm() override {
        if (manifold)
            m_dispatcher->releaseManifold(manifold);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray& out) override {
        if (manifold)
            out.push_back(manifold);
    }

protected:
    btPersistentManifold* manifold = nullptr;
};
