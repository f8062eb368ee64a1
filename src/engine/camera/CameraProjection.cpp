/*
 * Projects world points to pixels and back through the same focal length and aspect. The depth
 * returned in z is what ScreenToWorldPoint needs to reverse the projection.
 */
#include "engine/camera/CameraProjection.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace {
// The clamp keeps the tangent above zero and finite; 90 degrees gives 1.
float FocalLength(float fov) {
    return 1.0f / std::tan(std::clamp(fov, 1e-3f, 179.0f) * Mathf::Deg2Rad * 0.5f);
}
} // namespace

Vector3 CameraProjection::WorldToScreenPoint(const Vector3& world) const {
    Vector3 view = glm::inverse(rotation) * (world - position);
    float f = FocalLength(fieldOfView);
    float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    float depth = view.z;
    // Avoids dividing by zero in the camera's plane while keeping the sign; the returned z is
    // still the true depth.
    float w = std::abs(depth) < 1e-6f ? (depth < 0.0f ? -1e-6f : 1e-6f) : depth;
    float ndcX = view.x * f / aspect / w;
    float ndcY = view.y * f / w;
    // Maps -1..1 to pixels: 0 on a 720-wide screen lands at 360.
    return Vector3{(ndcX + 1.0f) * 0.5f * screenSize.x, (ndcY + 1.0f) * 0.5f * screenSize.y, depth};
}

Vector3 CameraProjection::ScreenToWorldPoint(const Vector3& screen) const {
    float f = FocalLength(fieldOfView);
    float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    float ndcX = screenSize.x > 0.0f ? screen.x / screenSize.x * 2.0f - 1.0f : 0.0f;
    float ndcY = screenSize.y > 0.0f ? screen.y / screenSize.y * 2.0f - 1.0f : 0.0f;
    Vector3 view{ndcX * aspect / f * screen.z, ndcY / f * screen.z, screen.z};
    return position + rotation * view;
}
