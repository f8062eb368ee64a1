#pragma once

#include "engine/physics/ManifoldAlgorithm.h"

class btCollisionObjectWrapper;

// Contacts between a box or convex hull and a flat triangle mesh (a hole's ground copy). Bullet's
// general path runs a full convex test per triangle under the other shape and starts each one
// afresh every step; here each corner of the convex shape near the plane is a contact where it
// stands over one of the mesh's triangles, like a plane with holes cut in it. Contacts are kept in
// one persistent manifold, so resting objects keep their warm-started contacts.
class PlanarContactAlgorithm : public ManifoldAlgorithm {
public:
    PlanarContactAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                           const btCollisionObjectWrapper* b);

    // True for a solid pair of a box or convex hull with a mesh shape that lies in one plane.
    static bool Handles(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;

private:
    bool swapped = false; // the mesh is the first object of the pair
};
