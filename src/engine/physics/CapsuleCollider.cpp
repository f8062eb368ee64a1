/*
 * Describes a capsule by radius, total height and axis, and builds the matching Bullet shape. Each
 * setter limits its value and marks the shape stale.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/BulletConvert.h"

#include <algorithm>

void CapsuleCollider::SetRadius(float value) {
    radius = std::max(0.0f, value);
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float value) {
    height = std::max(0.0f, value);
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int axis) {
    direction = std::clamp(axis, 0, 2);
    MarkShapeDirty();
}

Bounds CapsuleCollider::LocalBounds() const {
    Vector3 half(radius);
    // A height below the diameter counts as a sphere.
    half[direction] = std::max(radius, height * 0.5f);
    return {center - half, center + half};
}

btCollisionShape* CapsuleCollider::BuildShape(const Vector3& scale, bool) const {
    int a = (direction + 1) % 3;
    int b = (direction + 2) % 3;
    float r = std::max(radius * std::max(scale[a], scale[b]), 1e-4f);
    // Bullet wants only the length between the cap centres: radius 0.5 and height 2 at scale 1
    // leave 1. The caps take the larger scale of the two cross axes, since they must stay round.
    float cylinder = std::max(0.0f, height * scale[direction] - 2.0f * r);
    if (direction == 0)
        return new btCapsuleShapeX(r, cylinder);
    if (direction == 2)
        return new btCapsuleShapeZ(r, cylinder);
    return new btCapsuleShape(r, cylinder);
}
