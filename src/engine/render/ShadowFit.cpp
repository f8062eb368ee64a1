#include "engine/render/ShadowFit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

ShadowReach FitShadow(const Camera& camera) {
    const Transform* t = camera.GetTransform();
    Vector3 eye = t->GetPosition();
    Vector3 forward = t->Forward();
    Vector3 focus = eye;
    if (forward.y < -0.05f)
        focus = eye + forward * (eye.y / -forward.y);
    float reach = std::max(8.0f, Vec3::Distance(eye, focus));
    float halfFov = glm::radians(camera.fieldOfView) * 0.5f;
    float aspect = std::max(1.0f, camera.Aspect());
    return ShadowReach{focus, std::clamp(reach * std::tan(halfFov) * aspect * 1.35f, 16.0f, 100.0f)};
}

Matrix4x4 LightMatrix(const ShadowReach& reach, const Vector3& sunDirection, int size) {
    Vector3 up = std::abs(sunDirection.y) > 0.99f ? Vec3::forward : Vec3::up;
    Matrix4x4 lightWorld = glm::mat4_cast(Quat::LookRotation(sunDirection, up));
    Matrix4x4 lightRot = glm::inverse(lightWorld);
    // Snapped to whole shadow texels so that edges do not crawl as the camera moves.
    Vector3 centre = Vector3(lightRot * Vector4(reach.focus, 1.0f));
    float texel = 2.0f * reach.radius / size;
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    Matrix4x4 view = glm::translate(Matrix4x4(1.0f), -centre) * lightRot;
    Matrix4x4 proj = glm::orthoLH_NO(-reach.radius, reach.radius, -reach.radius, reach.radius, -250.0f, 250.0f);
    return proj * view;
}

Bounds ShadowSweep(const Bounds& box, const Vector3& sunDirection, float floor) {
    // Everything that receives a shadow lies above `floor`, so the shadow of `box` falls between the
    // box and where its top meets the floor along the sun's rays; a little more for the soft edge. A
    // sun near the horizon sends shadows anywhere.
    if (sunDirection.y > -0.05f)
        return Bounds{Vector3{-1e9f}, Vector3{1e9f}};
    Vector3 reach = sunDirection * (std::max(box.max.y - floor, 0.0f) / -sunDirection.y);
    Bounds sweep = box;
    sweep.Encapsulate(box.min + reach);
    sweep.Encapsulate(box.max + reach);
    sweep.min -= Vector3{0.5f};
    sweep.max += Vector3{0.5f};
    return sweep;
}

Vector4 ShadowRect(const Bounds& box, const Matrix4x4& lightViewProj, float margin) {
    Vector2 lo{1e9f}, hi{-1e9f};
    for (int corner = 0; corner < 8; corner++) {
        Vector3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                  corner & 4 ? box.max.z : box.min.z};
        Vector4 q = lightViewProj * Vector4(p, 1.0f);
        lo = glm::min(lo, Vector2(q) * 0.5f + 0.5f);
        hi = glm::max(hi, Vector2(q) * 0.5f + 0.5f);
    }
    return Vector4{lo.x - margin, lo.y - margin, hi.x + margin, hi.y + margin};
}
