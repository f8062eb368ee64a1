#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The shake channel of a virtual camera: smooth noise on its position and rotation, scaled by
// `amplitudeGain` and sped up by `frequencyGain`. Both at 0 keep the camera still.
class CameraNoise : public Component {
public:
    float amplitudeGain = 0.0f;
    float frequencyGain = 0.0f;
    // The noise at gain 1: position in metres along the camera's axes, rotation in degrees
    // (pitch, yaw, roll), and the base frequency in cycles per second.
    Vector3 positionAmplitude{0.08f, 0.08f, 0.04f};
    Vector3 rotationAmplitude{0.6f, 0.6f, 0.4f};
    float frequency = 2.5f;

    // Advances the noise clock.
    void Step(float deltaTime);
    // The offsets to add to a camera's pose now (zero when either gain is 0).
    Vector3 PositionOffset() const;
    Vector3 RotationOffset() const;

private:
    float clock = 0.0f;
};
