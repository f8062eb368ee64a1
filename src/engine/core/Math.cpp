/*
 * Implements the vector and rotation helpers on top of glm, with angles in degrees outside and
 * radians only around the trigonometric calls. The functions keep no state. Small thresholds catch
 * near-zero lengths before a division, and cosines are limited to the domain of acos, so rounding
 * does not produce NaN. The rotation helpers build on the vector ones, and RotateTowards on Angle
 * and Slerp.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float DEG = 57.29577951308232f;
constexpr float RAD = 0.017453292519943295f;

// fmod keeps the sign, so -30 becomes 330. A result within 1e-4 of a full turn becomes 0, so that
// a tiny negative angle does not read as 360.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f)
        d += 360.0f;
    if (d >= 360.0f - 1e-4f)
        d = 0.0f;
    return d;
}
} // namespace

namespace Vec3 {
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
float Magnitude(const Vector3& v) {
    return glm::length(v);
}
float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}

Vector3 Normalized(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0.0f);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float len = glm::length(d);
    // Landing on the target prevents overshoot; the second test avoids dividing by zero when
    // maxDelta is negative, which otherwise moves away from the target.
    if (len <= maxDelta || len < 1e-6f)
        return target;
    return current + d / len * maxDelta;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float len = glm::length(v);
    return len > maxLength && len > 0.0f ? v * (maxLength / len) : v;
}

float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-12f)
        return 0.0f;
    return std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * DEG;
}
} // namespace Vec3

namespace Quat {
Quaternion Identity() {
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * RAD, Vec3::Normalized(axis));
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Vec3::up) * AngleAxis(x, Vec3::right) * AngleAxis(z, Vec3::forward);
}

Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 ToEuler(const Quaternion& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // With x near 90 or -90, y and z turn about the same axis and cannot be told apart. All of the
    // turn goes to y: Euler(90, 50, 20) reads back as about (90, 30, 0).
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * DEG), Wrap360(y * DEG), Wrap360(z * DEG)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Vec3::Normalized(forward);
    if (glm::dot(f, f) < 1e-8f)
        return Identity();
    Vector3 r = glm::cross(up, f);
    // An `up` parallel to `forward` gives no right axis, so world up replaces it, or +Z when
    // looking almost straight up or down.
    if (glm::dot(r, r) < 1e-8f)
        r = glm::cross(std::abs(f.y) < 0.99f ? Vec3::up : Vec3::forward, f);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation; abs makes both give the same angle, from 0 to 180.
    float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return 2.0f * std::acos(d) * DEG;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle < 1e-4f)
        return to;
    // The step becomes a fraction of the whole angle: 30 of 90 degrees is t = 1/3. Capping it at 1
    // stops at `to`.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}
} // namespace Quat
