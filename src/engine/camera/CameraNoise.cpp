/*
 * Turns a clock into smooth shake offsets; Step moves the clock, and reading the offsets leaves it
 * unchanged.
 */
#include "engine/camera/CameraNoise.h"

#include <glm/gtc/noise.hpp>

namespace {
// Each axis samples a different place in the noise, so the three do not move in step.
Vector3 Noise3(float t, float seed) {
    return Vector3{glm::perlin(Vector2{t, seed}), glm::perlin(Vector2{t + 31.7f, seed + 11.3f}),
                   glm::perlin(Vector2{t + 67.1f, seed + 23.9f})};
}
} // namespace

void CameraNoise::Step(float deltaTime) {
    // Gains scale the increment, so changing one mid-shake does not make the noise jump.
    clock += deltaTime * frequencyGain * frequency;
}

Vector3 CameraNoise::PositionOffset() const {
    if (amplitudeGain == 0.0f || frequencyGain == 0.0f)
        return Vector3{0.0f};
    return Noise3(clock, 0.5f) * positionAmplitude * amplitudeGain;
}

Vector3 CameraNoise::RotationOffset() const {
    if (amplitudeGain == 0.0f || frequencyGain == 0.0f)
        return Vector3{0.0f};
    return Noise3(clock, 101.5f) * rotationAmplitude * amplitudeGain;
}
