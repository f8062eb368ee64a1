#pragma once

#include "engine/core/Math.h"

#include <vector>

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// One point where two colliders touch, seen from `thisCollider`: `normal` points from the other
// collider towards this one (the way this one is pushed).
struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision hook receives: the other side of the contact and the touching points. Valid for
// the duration of the call only.
struct Collision {
    Collider* collider = nullptr;   // the other collider
    Rigidbody* rigidbody = nullptr; // the other collider's body, if any
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts; // empty on exit

    int ContactCount() const { return static_cast<int>(contacts.size()); }
};
