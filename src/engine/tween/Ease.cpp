/*
 * Turns linear progress into eased progress with one closed formula per shape. EvaluateEase
 * settles both ends itself, then switches on the shape; the helpers above it therefore only need
 * to be right strictly between 0 and 1. Out variants of bounce and elastic are the base, and the
 * in and in-out variants mirror or halve them. Nothing is stored between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each shifted to its own low point, and meeting at height 1.
// For t = 0.5 the second applies: t becomes about -0.0455, and 7.5625 * 0.00207 + 0.75 gives about
// 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The shared elastic wave: a sine of the given period under a decaying exponential, for the out
// variant; the in variant mirrors it.
float OutElastic(float t, float amplitude, float period) {
    // Below 1, the asin argument 1 / a would exceed 1 and give NaN.
    float a = std::max(amplitude, 1.0f);
    // A period of zero or less cannot be divided by, so the default stands in.
    float p = period > 0.0f ? period : EASE_ELASTIC_PERIOD;
    // This phase shift makes the sine -1 / a at t = 0, so that the curve starts at a * (-1 / a) +
    // 1 = 0. With amplitude 1 and period 0.3 it is 0.075.
    float s = p / (2.0f * PI) * std::asin(1.0f / a);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * PI) / p) + 1.0f;
}

// Plain multiplication keeps the sign of a negative base, which OutBack relies on when it cubes t
// - 1.
float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; i++)
        r *= t;
    return r;
}

float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
    // The factor 2^(n-1) makes the halves meet at 0.5: for n = 2 the first tends to 2 * 0.25, the
    // second starts at 1 - 1 / 2.
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

} // namespace

float EvaluateEase(const EaseShape& shape, float t) {
    if (!(t > 0.0f)) // NaN reads as the start
        return 0.0f;
    // Needed for an exact end: OutExpo's formula would give only 1 - 1 / 1024 at t = 1.
    if (t >= 1.0f)
        return 1.0f;
    const float c1 = shape.overshoot;
    const float c2 = c1 * 1.525f;
    // One more than c1, so InBack ends at c3 - c1 = 1 whatever the overshoot.
    const float c3 = c1 + 1.0f;
    switch (shape.ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * PI / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
        // Dips below 0 first: with the default overshoot, t = 0.5 gives about 0.338 - 0.425 =
        // -0.088.
        return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack:
        return 1.0f + c3 * Power(t - 1.0f, 3) + c1 * Power(t - 1.0f, 2);
    case Ease::InOutBack:
        return t < 0.5f ? (Power(2.0f * t, 2) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                        : (Power(2.0f * t - 2.0f, 2) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
    case Ease::InElastic:
        return 1.0f - OutElastic(1.0f - t, shape.amplitude, shape.period);
    case Ease::OutElastic:
        return OutElastic(t, shape.amplitude, shape.period);
    case Ease::InOutElastic:
        // Each half runs the full wave at double speed and half height, and both meet at 0.5.
        return t < 0.5f ? (1.0f - OutElastic(1.0f - 2.0f * t, shape.amplitude, shape.period)) / 2.0f
                        : (1.0f + OutElastic(2.0f * t - 1.0f, shape.amplitude, shape.period)) / 2.0f;
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no named Ease, which then plays linearly.
    return t;
}
