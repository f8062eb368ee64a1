#pragma once

// Smallest stand-in for the swallowable object until the physics layer's arrives: its points and
// the size measure the opponents' target search compares with a hole's size.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <cmath>

class HoleController;

class Obstacle : public Component {
public:
    Ref<HoleController> hole;
    int point = 1;
    float size = 0.0f;
    Ref<Collider> boxCollider;

    void Start() override {
        if (point <= 0)
            point = 1;
        boxCollider = GetComponent<Collider>();
    }
    int GetPoint() const { return point; }
    // Diagonal of the collider's ground footprint; low, wide objects count a third smaller.
    float GetSize() {
        Collider* c = boxCollider.Get();
        if (!c)
            return size;
        Bounds b = c->GetBounds();
        float d = std::hypot(b.max.x - b.min.x, b.max.z - b.min.z);
        size = b.max.y < d ? d / 1.5f : d;
        return size;
    }
    float GetHeight() const { return boxCollider ? boxCollider->GetBounds().max.y : 0.0f; }
};
