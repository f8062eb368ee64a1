#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class VirtualCamera;

// The body of a virtual camera that keeps its follow target framed: the camera keeps its own
// rotation and stands `cameraDistance` behind the target (plus `trackedObjectOffset`) along its
// view direction. It closes the gap along its own right, up and forward axes with the X, Y and Z
// damping times: after one damping time about 99 % of a jump is made up (0 snaps).
class FramingTransposer : public Component {
public:
    float cameraDistance = 10.0f;
    float xDamping = 1.0f;
    float yDamping = 1.0f;
    float zDamping = 1.0f;
    Vector3 trackedObjectOffset{0.0f};

    // Where the camera would stand with no damping, given the target's position.
    Vector3 DesiredPosition(const Vector3& target, const Quaternion& rotation) const;
    // Moves the camera's Transform one step of `deltaTime` towards its framing; snaps on the first
    // step after the camera goes live (or when told to).
    void Step(VirtualCamera& camera, float deltaTime);
    void OnEnable() override { snapNext = true; }
    void SnapNextStep() { snapNext = true; }

    // The share of a gap that damping `time` leaves after `deltaTime`.
    static float Residual(float time, float deltaTime);

private:
    bool snapNext = true;
};
