/*
 * Holds a hit's position, normal and distance with non-owning pointers, zero or null until filled.
 */
#pragma once

#include "engine/core/Math.h"

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
};
