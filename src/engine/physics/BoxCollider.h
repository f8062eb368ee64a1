/*
 * Declares a box collider whose size is changed through a setter, so the built shape is marked
 * stale.
 */
#pragma once

#include "engine/physics/Collider.h"

class BoxCollider : public Collider {
public:
    Vector3 GetSize() const { return size; }
    void SetSize(const Vector3& value);

protected:
    Bounds LocalBounds() const override;
    btCollisionShape* BuildShape(const Vector3& scale, bool dynamicBody) const override;

private:
    Vector3 size{1.0f};
};
