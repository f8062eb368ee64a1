#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"


class CameraBrain;
class CameraNoise;
class VirtualCamera;

// Shakes whichever virtual camera is live for half a second through its noise channel. The
// robot's "Shake" animation event calls Noise.
class CameraShake : public Component {
public:
    float duration = 0.5f;   // set on the scene; the shake's length is fixed
    float magnitude = 1.0f;  // set on the scene; the gains are fixed
    Ref<Transform> camTrans; // the main camera (found when not set)
    Ref<CameraBrain> brain;
    Ref<VirtualCamera> vcam; // live at the last lookup
    Ref<CameraNoise> noise;  // its noise channel

    static constexpr float SHAKE_AMPLITUDE = 3.0f;
    static constexpr float SHAKE_FREQUENCY = 1.0f;
    static constexpr float SHAKE_SECONDS = 0.5f;

    void Awake() override;
    // A half-second shake; a second one during the first runs beside it, and the first to end
    // stills the camera.
    void Noise();

private:
    void Noise(float amplitudeGain, float frequencyGain);
    void LookUpLiveCamera();
    Routine ShakeRoutine();
};
