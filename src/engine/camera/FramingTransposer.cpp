#include "engine/camera/FramingTransposer.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace {
// ln(100): a damping time leaves 1 % of the gap.
constexpr float LOG_NEGLIGIBLE_RESIDUAL = 4.60517019f;
} // namespace

float FramingTransposer::Residual(float time, float deltaTime) {
    if (time <= 0.0f || deltaTime < 0.0f)
        return 0.0f;
    return std::exp(-LOG_NEGLIGIBLE_RESIDUAL * deltaTime / time);
}

Vector3 FramingTransposer::DesiredPosition(const Vector3& target, const Quaternion& rotation) const {
    return target + rotation * trackedObjectOffset - (rotation * Vec3::forward) * cameraDistance;
}

void FramingTransposer::Step(VirtualCamera& camera, float deltaTime) {
    Transform* follow = camera.follow.Get();
    if (!follow)
        return;
    Transform* t = camera.GetTransform();
    Quaternion rotation = t->GetRotation();
    Vector3 desired = DesiredPosition(follow->GetPosition(), rotation);
    if (snapNext) {
        snapNext = false;
        t->SetPosition(desired);
        return;
    }
    // Damping works along the camera's own axes, so X and Y are sideways and Z is the distance.
    Vector3 gap = glm::inverse(rotation) * (desired - t->GetPosition());
    Vector3 kept{gap.x * Residual(xDamping, deltaTime), gap.y * Residual(yDamping, deltaTime),
                 gap.z * Residual(zDamping, deltaTime)};
    t->SetPosition(t->GetPosition() + rotation * (gap - kept));
}
