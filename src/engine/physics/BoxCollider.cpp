/*
 * Converts a box given by full edge lengths into local bounds and a Bullet shape, which takes half
 * extents.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletConvert.h"

void BoxCollider::SetSize(const Vector3& value) {
    size = glm::abs(value);
    MarkShapeDirty();
}

Bounds BoxCollider::LocalBounds() const {
    return {center - size * 0.5f, center + size * 0.5f};
}

btCollisionShape* BoxCollider::BuildShape(const Vector3& scale, bool) const {
    // The floor gives a box with a zero edge some thickness.
    return new btBoxShape(ToBt(glm::max(size * scale * 0.5f, Vector3(1e-4f))));
}
