/*
 * A ball collider whose radius changes only through its setter, which raises negatives to zero and
 * marks the shape dirty.
 */
#pragma once

#include "engine/physics/Collider.h"

class SphereCollider : public Collider {
public:
    float GetRadius() const { return radius; }
    void SetRadius(float value);
    Bounds GetBounds() const override;

protected:
    Bounds LocalBounds() const override;
    btCollisionShape* BuildShape(const Vector3& scale, bool dynamicBody) const override;

private:
    float radius = 0.5f;
};
