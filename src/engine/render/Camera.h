#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

// A view into the scene. It looks along its transform's +Z with +Y up and +X to the right.
// Screen points are in pixels with the origin at the bottom-left corner (y up); z is the distance
// along the view direction.
class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.55f, 0.78f, 0.95f, 1.0f};
    int depth = 0; // the enabled camera with the highest depth is the main one

    // The main camera: enabled, active, highest depth (ties: the one tagged "MainCamera", then the first).
    static Camera* Main();

    Matrix4x4 ViewMatrix() const;
    Matrix4x4 ProjectionMatrix(float aspect) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    struct Ray {
        Vector3 origin;
        Vector3 direction;
    };
    Ray ScreenPointToRay(const Vector2& screen) const;
    float Aspect() const;
};
