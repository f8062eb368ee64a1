#pragma once

#include "engine/core/Math.h"

// A perspective view looking along its rotation's +Z with +Y up: enough to project world points to
// the screen without a renderer (indicators, labels that follow objects, headless tests).
struct CameraProjection {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f; // vertical, degrees
    Vector2 screenSize{720.0f, 1280.0f};

    // Pixels with the origin at the lower-left corner; z is the depth along the view direction
    // (negative behind the camera, where x and y come out mirrored through the centre).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point at a screen pixel and depth.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
};
