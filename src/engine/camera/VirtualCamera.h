#pragma once

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class FramingTransposer;
class CameraNoise;

// A camera placement the brain can switch to. Switching is by activation: among the enabled
// virtual cameras on active objects the highest `priority` is live, and among equals the one
// activated most recently. A FramingTransposer on the same object moves it after `follow`, a
// CameraNoise on it shakes it; its own Transform is the pose without noise.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Transform> follow;
    float fieldOfView = 60.0f;

    void OnEnable() override;
    void OnDisable() override;

    FramingTransposer* GetTransposer() const;
    CameraNoise* GetNoise() const;
    // Runs the body and the noise for one step; the brain calls it while this camera is live.
    void UpdateCamera(float deltaTime);
    // The pose to show: the Transform plus the noise.
    CameraState GetState() const;
    uint64_t ActivationStamp() const { return activationStamp; }

    // The camera that should be live now (null when none is enabled).
    static VirtualCamera* Pick();

private:
    uint64_t activationStamp = 0;
};
