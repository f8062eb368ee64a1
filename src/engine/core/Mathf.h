/*
 * Scalar helpers for clamping, interpolating, stepping, rounding and wrapping; the clamped
 * interpolators rely on Clamp01, and PingPong folds the result of Repeat.
 */
#pragma once

#include <algorithm>
#include <cmath>

// Scalar helpers with the game's rounding rules.
namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.401298e-45f;

// lo must not exceed hi, as std::clamp requires.
inline float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
inline int Clamp(int v, int lo, int hi) {
    return std::clamp(v, lo, hi);
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Equal ends give 0 instead of a division by zero. Reversed ends work: (10, 0, 2.5) gives 0.75.
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + (target > current ? maxDelta : -maxDelta);
}
// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
inline float Round(float v) {
    return std::nearbyint(v);
}
inline int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
// The tolerance grows with the larger value, about 0.001 at 1000, but never drops below 1e-6, so
// values near zero still compare.
inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}
// floor makes negatives wrap upwards: Repeat(-1, 3) is 2. The clamp absorbs rounding; length must
// be positive.
inline float Repeat(float t, float length) {
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Rises over one length and falls over the next: with length 3, t = 4 gives 3 - |4 - 3| = 2.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
} // namespace Mathf
