#include "engine/physics/PlanarContactAlgorithm.h"

#include "engine/physics/PlanarMesh.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

namespace {
// A corner deeper than this under the surface has gone through it (or is inside the pit beside a
// wall): pushing it back up would throw the object out of the ground instead of resting it.
constexpr btScalar MAX_DEPTH = 0.5f;

bool IsCornered(const btCollisionShape* s) {
    int type = s->getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == CONVEX_HULL_SHAPE_PROXYTYPE;
}
} // namespace

PlanarContactAlgorithm::PlanarContactAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                               const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
    : ManifoldAlgorithm(info, a, b), swapped(PlanarMesh::Of(a->getCollisionShape()) != nullptr) {
    const btCollisionObjectWrapper* convex = swapped ? b : a;
    const btCollisionObjectWrapper* mesh = swapped ? a : b;
    // Convex first, mesh second, whichever order the pair comes in: the result swaps as needed.
    manifold = m_dispatcher->getNewManifold(convex->getCollisionObject(), mesh->getCollisionObject());
}

bool PlanarContactAlgorithm::Handles(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    if (!a->getCollisionObject()->hasContactResponse() || !b->getCollisionObject()->hasContactResponse())
        return false;
    const btCollisionShape* sa = a->getCollisionShape();
    const btCollisionShape* sb = b->getCollisionShape();
    return (IsCornered(sa) && PlanarMesh::Of(sb)) || (PlanarMesh::Of(sa) && IsCornered(sb));
}

void PlanarContactAlgorithm::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                              const btDispatcherInfo&, btManifoldResult* result) {
    const btCollisionObjectWrapper* convexSide = swapped ? b : a;
    const btCollisionObjectWrapper* meshSide = swapped ? a : b;
    auto* convex = static_cast<const btPolyhedralConvexShape*>(convexSide->getCollisionShape());
    const PlanarMesh* plane = PlanarMesh::Of(meshSide->getCollisionShape());
    result->setPersistentManifold(manifold);
    if (!plane)
        return;

    const btTransform& meshPose = meshSide->getWorldTransform();
    btTransform convexInMesh = meshPose.inverseTimes(convexSide->getWorldTransform());
    btScalar height = plane->GetHeight();
    // The side the object's centre is on is the side it is pushed to.
    btScalar side = convexInMesh.getOrigin().z() >= height ? 1.0f : -1.0f;
    btVector3 normal = meshPose.getBasis() * btVector3(0.0f, 0.0f, side);
    // A box's corners are its surface; a hull's surface lies its margin outside its points.
    btScalar margin = convex->getShapeType() == BOX_SHAPE_PROXYTYPE ? 0.0f : convex->getMargin();
    btScalar reach = manifold->getContactBreakingThreshold();

    btVector3 lowSum(0.0f, 0.0f, 0.0f);
    int lowCount = 0;
    auto touch = [&](const btVector3& point) {
        btVector3 q = convexInMesh * point;
        btScalar distance = side * (q.z() - height) - margin;
        if (distance >= reach || distance < -MAX_DEPTH)
            return;
        lowSum += point;
        lowCount++;
        if (plane->Contains(q.x(), q.y()))
            result->addContactPoint(normal, meshPose * btVector3(q.x(), q.y(), height), distance);
    };
    if (convex->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Corners, edge middles and face middles: a box with a corner over the opening still
        // stands on the rest of its face, as it would on the opening's edge.
        btVector3 half = static_cast<const btBoxShape*>(convex)->getHalfExtentsWithMargin();
        for (int x = -1; x <= 1; x++)
            for (int y = -1; y <= 1; y++)
                for (int z = -1; z <= 1; z++)
                    if (x || y || z)
                        touch(btVector3(x * half.x(), y * half.y(), z * half.z()));
    } else {
        for (int i = 0, n = convex->getNumVertices(); i < n; i++) {
            btVector3 corner;
            convex->getVertex(i, corner);
            touch(corner);
        }
        // The middle of the points it stands on: a hull with a corner over the opening still
        // stands on the rest of its face.
        if (lowCount > 2)
            touch(lowSum / btScalar(lowCount));
    }
    result->refreshContactPoints();
}
