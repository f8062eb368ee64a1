#pragma once

#include "engine/physics/FilledShape.h"

#include <cmath>

// Outlines for flat-mesh tests, in the 2D plane of polygon colliders.

// A regular polygon of `sides` corners around `centre`, counter-clockwise.
inline Path2D Circle(Vector2 centre, float radius, int sides) {
    Path2D p;
    for (int i = 0; i < sides; i++) {
        float a = 2.0f * 3.14159265f * i / sides;
        p.push_back(centre + radius * Vector2(std::cos(a), std::sin(a)));
    }
    return p;
}

inline Path2D Rectangle(Vector2 min, Vector2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

inline Path2D Square(float half) {
    return Rectangle({-half, -half}, {half, half});
}
