#pragma once

// Shapes of a tween's progress over time. Each maps 0 to 0 and 1 to 1; Back and Elastic overshoot
// in between. The default of every new tween is Tween::defaultEase (OutQuad).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Overshoot of the Back eases; amplitude and period of the Elastic eases (period as a share of the
// tween's length).
inline constexpr float EASE_BACK_OVERSHOOT = 1.70158f;
inline constexpr float EASE_ELASTIC_AMPLITUDE = 1.0f;
inline constexpr float EASE_ELASTIC_PERIOD = 0.3f;

struct EaseShape {
    Ease ease = Ease::OutQuad;
    float overshoot = EASE_BACK_OVERSHOOT;    // Back only
    float amplitude = EASE_ELASTIC_AMPLITUDE; // Elastic only; values below 1 count as 1
    float period = EASE_ELASTIC_PERIOD;       // Elastic only
};

// Eased progress for linear progress `t`; t is clamped to [0, 1], so both ends are exact.
float EvaluateEase(const EaseShape& shape, float t);
inline float EvaluateEase(Ease ease, float t) {
    return EvaluateEase(EaseShape{.ease = ease}, t);
}
