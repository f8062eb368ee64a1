/*
 * Decides whether two shapes overlap in stages: bounding boxes rule out distant pairs, then the
 * shape kinds route the pair to a direct convex test, a walk over mesh triangles or a loop over
 * compound children. All three routes end in the same GJK distance check, so margins count alike
 * in each. The casts on the way rest on the shape kinds Handles accepts, so a pair has to pass
 * Handles before it reaches Overlap or processCollision. processCollision turns the yes or no into
 * manifold content and keeps one manifold from call to call.
 */
#include "engine/physics/TriggerOverlapAlgorithm.h"

#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

namespace {
// Gives null for an object with no user pointer, which Handles uses to turn such pairs away.
Collider* ColliderOf(const btCollisionObjectWrapper* w) {
    return static_cast<Collider*>(w->getCollisionObject()->getUserPointer());
}

// GJK on the shapes' cores, then the margins: the rounded surfaces contact generation meets.
bool ConvexOverlap(const btConvexShape* a, const btTransform& ta, const btConvexShape* b, const btTransform& tb) {
    btGjkEpaSolver2::sResults results;
    btVector3 guess = ta.getOrigin() - tb.getOrigin();
    // Coinciding origins give GJK no direction to start from, so the x axis stands in.
    if (guess.fuzzyZero())
        guess.setValue(1.0f, 0.0f, 0.0f);
    // Distance returns false both when the cores intersect and when the search fails; only the
    // first counts as an overlap, so a failed search reads as apart.
    if (!btGjkEpaSolver2::Distance(a, ta, b, tb, guess, results))
        return results.status == btGjkEpaSolver2::sResults::Penetrating;
    // The distance is between cores, and a Bullet sphere's core is its centre with the radius as
    // margin: radii 1 and 0.5 with centres 1.4 apart give 1.4 <= 1.5, an overlap.
    return results.distance <= a->getMargin() + b->getMargin();
}

// Boxes (margins included) farther apart than this cannot hold shapes that GJK finds touching; the
// gap keeps rounding in the boxes from ever deciding a pair GJK would decide otherwise.
constexpr btScalar CLEARLY_APART = 0.01f;

// The cheap answer first: most trigger pairs the broad phase offers (its boxes have slack) are apart.
bool BoxesClearlyApart(const btCollisionShape* a, const btTransform& ta, const btCollisionShape* b,
                       const btTransform& tb) {
    btVector3 minA, maxA, minB, maxB;
    a->getAabb(ta, minA, maxA);
    b->getAabb(tb, minB, maxB);
    btVector3 gap(CLEARLY_APART, CLEARLY_APART, CLEARLY_APART);
    // Only the first box grows, so the whole allowance is 0.01: boxes 0.006 apart go on to GJK,
    // boxes 0.02 apart end here.
    return !TestAabbAgainstAabb2(minA - gap, maxA + gap, minB, maxB);
}

// Tests the triangles under the convex shape's box, in the mesh's own space, until one overlaps.
struct TriangleOverlap : btTriangleCallback {
    const btConvexShape* convex;
    btTransform convexInMesh;
    btScalar margin;
    bool found = false;
    TriangleOverlap(const btConvexShape* c, const btTransform& t, btScalar m) : convex(c), convexInMesh(t), margin(m) {}
    void processTriangle(btVector3* v, int, int) override {
        // The callback cannot stop Bullet's walk, so triangles after a hit return here untested;
        // this also keeps a later miss from overwriting the hit.
        if (found)
            return;
        btTriangleShape triangle(v[0], v[1], v[2]);
        // The triangle takes over the mesh's margin, so ConvexOverlap adds it to the convex
        // shape's own.
        triangle.setMargin(margin);
        found = ConvexOverlap(convex, convexInMesh, &triangle, btTransform::getIdentity());
    }
};

bool ConvexMeshOverlap(const btCollisionObjectWrapper* convexSide, const btCollisionObjectWrapper* meshSide) {
    auto* convex = static_cast<const btConvexShape*>(convexSide->getCollisionShape());
    auto* mesh = static_cast<const btConcaveShape*>(meshSide->getCollisionShape());
    // With the convex shape moved into the mesh's space, triangles can be tested as stored, under
    // an identity transform.
    btTransform convexInMesh = meshSide->getWorldTransform().inverse() * convexSide->getWorldTransform();
    btVector3 min, max;
    convex->getAabb(convexInMesh, min, max);
    // The convex box already holds its own margin; without the mesh's margin added on every side,
    // a triangle touched only through that margin would not be visited.
    btVector3 reach(mesh->getMargin(), mesh->getMargin(), mesh->getMargin());
    TriangleOverlap callback(convex, convexInMesh, mesh->getMargin());
    mesh->processAllTriangles(&callback, min - reach, max + reach);
    return callback.found;
}
// Tests the convex parts of a compound near the convex shape until one overlaps.
bool ConvexCompoundOverlap(const btCollisionObjectWrapper* convexSide, const btCollisionObjectWrapper* compoundSide) {
    auto* convex = static_cast<const btConvexShape*>(convexSide->getCollisionShape());
    auto* compound = static_cast<const btCompoundShape*>(compoundSide->getCollisionShape());
    const btTransform& tc = compoundSide->getWorldTransform();
    btVector3 min, max;
    // Child transforms are relative to the compound, so the convex shape's box is brought into
    // that space once and compared with each child's box there.
    convex->getAabb(tc.inverse() * convexSide->getWorldTransform(), min, max);
    for (int i = 0; i < compound->getNumChildShapes(); i++) {
        const btCollisionShape* child = compound->getChildShape(i);
        const btTransform& local = compound->getChildTransform(i);
        btVector3 childMin, childMax;
        child->getAabb(local, childMin, childMax);
        // A child that is not convex cannot take the cast below, so it is passed over and adds no
        // overlap.
        if (!child->isConvex() || !TestAabbAgainstAabb2(min, max, childMin, childMax))
            continue;
        if (ConvexOverlap(convex, convexSide->getWorldTransform(), static_cast<const btConvexShape*>(child),
                          tc * local))
            return true;
    }
    return false;
}
} // namespace

TriggerOverlapAlgorithm::TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
    : ManifoldAlgorithm(info, a, b) {}

bool TriggerOverlapAlgorithm::Handles(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    Collider* ca = ColliderOf(a);
    Collider* cb = ColliderOf(b);
    if (!ca || !cb || !(ca->IsTrigger() || cb->IsTrigger()))
        return false;
    const btCollisionShape* sa = a->getCollisionShape();
    const btCollisionShape* sb = b->getCollisionShape();
    if (sa->isConvex() && sb->isConvex())
        return true;
    // One side has to be convex: two meshes, two compounds or a mesh with a compound are refused,
    // and Overlap relies on this to pick its casts.
    auto other = [](const btCollisionShape* s) { return s->isConcave() || s->isCompound(); };
    return (sa->isConvex() && other(sb)) || (other(sa) && sb->isConvex());
}

bool TriggerOverlapAlgorithm::Overlap(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    const btCollisionShape* sa = a->getCollisionShape();
    const btCollisionShape* sb = b->getCollisionShape();
    if (BoxesClearlyApart(sa, a->getWorldTransform(), sb, b->getWorldTransform()))
        return false;
    if (sa->isConvex() && sb->isConvex())
        return ConvexOverlap(static_cast<const btConvexShape*>(sa), a->getWorldTransform(),
                             static_cast<const btConvexShape*>(sb), b->getWorldTransform());
    // From here exactly one side is convex, given a pair Handles accepted. The helpers take the
    // convex side first, so finding the compound or mesh on one side settles the argument order.
    if (sa->isCompound())
        return ConvexCompoundOverlap(b, a);
    if (sb->isCompound())
        return ConvexCompoundOverlap(a, b);
    return sa->isConvex() ? ConvexMeshOverlap(a, b) : ConvexMeshOverlap(b, a);
}

void TriggerOverlapAlgorithm::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                               const btDispatcherInfo&, btManifoldResult* result) {
    if (!manifold)
        manifold = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
    // Emptied before the test, so a point from an earlier call does not outlive the overlap and at
    // most one point is held.
    manifold->clearManifold();
    result->setPersistentManifold(manifold);
    if (!Overlap(a, b))
        return;
    const btTransform& ta = a->getWorldTransform();
    const btTransform& tb = b->getWorldTransform();
    // The point only signals the overlap and is no real contact position. For unrotated objects at
    // x = 0 and x = 4 it lies at x = 2, which is local 2 on the first and -2 on the second.
    btVector3 mid = (ta.getOrigin() + tb.getOrigin()) * 0.5f;
    btManifoldPoint point(ta.invXform(mid), tb.invXform(mid), btVector3(0.0f, 1.0f, 0.0f), 0.0f);
    point.m_positionWorldOnA = mid;
    point.m_positionWorldOnB = mid;
    // The manifold keeps its own body order, which may differ from this call's. Local points
    // belong to a particular body and must follow that order; the two world points are equal and
    // need no swap.
    bool swapped = manifold->getBody0() != a->getCollisionObject();
    if (swapped)
        std::swap(point.m_localPointA, point.m_localPointB);
    manifold->addManifoldPoint(point);
}
