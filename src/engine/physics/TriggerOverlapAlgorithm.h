#pragma once

#include "engine/physics/ManifoldAlgorithm.h"

class btCollisionObjectWrapper;

// The narrow phase of a pair with a trigger on either side. Trigger events only need to know
// whether the two shapes overlap, so this answers with one GJK test per convex piece and stops at
// the first overlapping triangle or part, instead of computing penetration depths and contact points for
// every triangle. An overlap leaves one point at zero distance in the pair's manifold; a gap
// leaves the manifold empty.
class TriggerOverlapAlgorithm : public ManifoldAlgorithm {
public:
    TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                            const btCollisionObjectWrapper* b);

    // True when the pair is a trigger pair of two scene colliders whose shapes this can test
    // (convex with convex, convex with a triangle mesh or with a compound of convex parts).
    static bool Handles(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);
    // Whether the two shapes overlap, margins included (the same surfaces contact generation uses).
    static bool Overlap(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
};
