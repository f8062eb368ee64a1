#pragma once

#include "engine/core/Component.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/FilledShape.h"

#include <memory>
#include <vector>

// A flat outline kept as data: closed paths in the object's local XY plane (2D point (x, y) is the
// local point (x, y, 0)). It does not collide by itself; CreateMesh turns its filled shape into
// triangles for a mesh collider.
class PolygonCollider2D : public Component {
public:
    Vector2 offset{0.0f};

    int GetPathCount() const { return static_cast<int>(paths.size()); }
    // New paths start empty; fewer paths drops the last ones.
    void SetPathCount(int count);
    // An empty path for an index out of range.
    const Path2D& GetPath(int index) const;
    // Grows the path count when needed.
    void SetPath(int index, Path2D points);
    int GetTotalPointCount() const;
    // Path 0, the usual single outline.
    const Path2D& GetPoints() const { return GetPath(0); }

    // Local point to the 2D world plane through this object's Transform.
    Vector2 TransformPoint2D(const Vector2& local) const;
    // A whole path through TransformPoint2D (empty for an index out of range).
    Path2D TransformPath(int index) const;
    // The filled shape (outer paths minus openings) in 2D world coordinates. Outlines that are the
    // last triangulated ones moved as a whole (an outline following its owner) get that result moved
    // the same way instead of a new triangulation.
    std::shared_ptr<CollisionMesh> CreateMesh() const;

private:
    std::vector<Path2D> paths;
    // The last outlines triangulated, in world coordinates, and what came out.
    mutable std::vector<Path2D> triangulatedPaths;
    mutable CollisionMesh triangulated;
};
