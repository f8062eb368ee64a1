#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

#include <memory>

// A collider from triangles: the convex hull of the vertices when `convex`, else the triangle mesh
// itself (static or kinematic only; a moving body falls back to the hull). The mesh can be replaced
// while running; the new shape is in place from the next physics step. A replacement that is the
// built mesh moved as a whole (a patch following its owner) keeps the built shape and moves it, so
// objects resting on it keep their contacts.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const CollisionMesh>& GetSharedMesh() const { return sharedMesh; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
    bool IsConvex() const { return convex; }
    void SetConvex(bool value);
    // How many times a shape was built for this collider (moving the built one does not count).
    int GetShapeBuildCount() const { return shapeBuilds; }

protected:
    Bounds LocalBounds() const override;
    btCollisionShape* BuildShape(const Vector3& scale, bool dynamicBody) const override;

private:
    std::shared_ptr<const CollisionMesh> sharedMesh;
    bool convex = false;
    // What the live shape was built from, while moving it is allowed.
    mutable CollisionMesh built;
    mutable bool movableBuild = false;
    mutable int shapeBuilds = 0;
};
