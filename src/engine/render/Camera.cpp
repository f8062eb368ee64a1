/*
 * Builds the view and projection matrices from the camera's transform and lens fields, and
 * converts points between world and screen with them. The way back to the world inverts the
 * combined matrix into a ray, then follows it to the asked depth. The matrices are worked out anew
 * on each call, so a moved camera needs no refresh.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

// Returns null when no camera is found.
Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : FindObjectsOfType<Camera>()) {
        if (!best || c->depth > best->depth ||
            (c->depth == best->depth && c->CompareTag("MainCamera") && !best->CompareTag("MainCamera")))
            best = c;
    }
    return best;
}

Matrix4x4 Camera::ViewMatrix() const {
    const Transform* t = GetTransform();
    // Scale is left out, so a scaled object does not stretch the view.
    Matrix4x4 world = glm::translate(Matrix4x4(1.0f), t->GetPosition()) * glm::mat4_cast(t->GetRotation());
    return glm::inverse(world);
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
    // The view space is left-handed (+Z ahead, +X right), like the world, so +X stays on the right.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

float Camera::Aspect() const {
    return Screen::height > 0 ? static_cast<float>(Screen::width) / Screen::height : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector4 view = ViewMatrix() * Vector4(world, 1.0f);
    Vector4 clip = ProjectionMatrix(Aspect()) * view;
    // Behind the camera w stays negative and x and y come out mirrored, so callers must check z.
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    Vector2 ndc{clip.x / w, clip.y / w};
    return Vector3{(ndc.x * 0.5f + 0.5f) * Screen::width, (ndc.y * 0.5f + 0.5f) * Screen::height, view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Ray ray = ScreenPointToRay(Vector2(screen));
    Vector3 forward = GetTransform()->Forward();
    float along = glm::dot(ray.direction, forward);
    // Depth is measured from the eye, not from the near plane where the ray starts.
    Vector3 eye = GetTransform()->GetPosition();
    // The direction has unit length, so a slanted ray gains less depth than distance: with along
    // 0.8, depth 10 lies 12.5 units out.
    return eye + ray.direction * (along > 1e-6f ? screen.z / along : screen.z);
}

Camera::Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    Vector2 ndc{screen.x / std::max(1, Screen::width) * 2.0f - 1.0f,
                screen.y / std::max(1, Screen::height) * 2.0f - 1.0f};
    Matrix4x4 inv = glm::inverse(ProjectionMatrix(Aspect()) * ViewMatrix());
    Vector4 nearPoint = inv * Vector4(ndc, -1.0f, 1.0f);
    Vector4 farPoint = inv * Vector4(ndc, 1.0f, 1.0f);
    Vector3 a = Vector3(nearPoint) / nearPoint.w;
    Vector3 b = Vector3(farPoint) / farPoint.w;
    return Ray{a, Vec3::Normalized(b - a)};
}
