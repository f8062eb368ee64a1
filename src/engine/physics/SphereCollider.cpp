/*
 * Scales the radius by the largest axis of the scale, so a sphere under uneven scale stays a
 * sphere and covers the longest one: radius 0.5 at scale (1, 2, 3) becomes 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"

#include <algorithm>

void SphereCollider::SetRadius(float value) {
    radius = std::max(0.0f, value);
    MarkShapeDirty();
}

Bounds SphereCollider::LocalBounds() const {
    return {center - Vector3(radius), center + Vector3(radius)};
}

Bounds SphereCollider::GetBounds() const {
    Transform* t = GetTransform();
    Vector3 s = glm::abs(t->GetLossyScale());
    float r = radius * std::max({s.x, s.y, s.z});
    Vector3 c = t->TransformPoint(center);
    return {c - Vector3(r), c + Vector3(r)};
}

// The floor of 1e-4 keeps the shape's size positive when the radius is zero.
btCollisionShape* SphereCollider::BuildShape(const Vector3& scale, bool) const {
    return new btSphereShape(std::max(radius * std::max({scale.x, scale.y, scale.z}), 1e-4f));
}
