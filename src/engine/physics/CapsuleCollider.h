#pragma once

#include "engine/physics/Collider.h"

// A capsule along one local axis (0 X, 1 Y, 2 Z); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    float GetRadius() const { return radius; }
    float GetHeight() const { return height; }
    int GetDirection() const { return direction; }
    void SetRadius(float value);
    void SetHeight(float value);
    void SetDirection(int axis);

protected:
    Bounds LocalBounds() const override;
    btCollisionShape* BuildShape(const Vector3& scale, bool dynamicBody) const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};
