#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Collider;
class HoleController;
class Rigidbody;

// On every swallowable object: its points, its measured size and height, and what happens when a
// hole's rim touches it while another hole owns it.
class Obstacle : public Component {
public:
    Ref<HoleController> hole; // the hole that claimed it first
    int point = 1;
    float size = 0.0f;
    Ref<Collider> boxCollider;
    Ref<Rigidbody> rigBody;
    bool isInvisible = false;

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

    int GetPoint() const { return point; }
    // Diagonal of the ground footprint of the collider's bounds; low, wide objects (top below the
    // diagonal) count a third smaller.
    float GetSize();
    // World height of the top of the collider's bounds.
    float GetHeight() const;
    void SetInvisible(bool value) { isInvisible = value; }
    bool GetInvisible() const { return isInvisible; }
};
