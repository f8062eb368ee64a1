#pragma once

#include "engine/physics/Collider.h"

#include <vector>

// One box of a compound collider, placed and turned in the object's local space (unscaled).
struct ColliderBox {
    Vector3 center{0.0f};
    Vector3 size{1.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// A collider made of boxes: a concave solid (a wall round an opening, an L-shaped block) as convex
// parts. Bullet tests only the parts near the other shape, each with its box or convex routines, and
// keeps every part's contacts from step to step, where a triangle mesh tests triangle by triangle.
class CompoundCollider : public Collider {
public:
    const std::vector<ColliderBox>& GetBoxes() const { return boxes; }
    void SetBoxes(std::vector<ColliderBox> value);

protected:
    Bounds LocalBounds() const override;
    btCollisionShape* BuildShape(const Vector3& scale, bool dynamicBody) const override;

private:
    std::vector<ColliderBox> boxes;
};
