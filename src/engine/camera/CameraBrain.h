#pragma once

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VirtualCamera;

// Sits on the main camera and moves its Transform (and its Camera's lens) to the live virtual camera. When the live
// camera changes it blends from where the view was to the new camera over `defaultBlend` seconds
// (eased in and out; 0 cuts). It runs once per frame, in the camera system's update or, without
// that system, in its own LateUpdate.
class CameraBrain : public Component {
public:
    float defaultBlend = 2.0f;
    bool ignoreTimeScale = false;

    VirtualCamera* GetActiveVirtualCamera() const { return live.Get(); }
    bool IsBlending() const { return blendDuration > 0.0f && blendElapsed < blendDuration; }
    // The lens of the view the brain shows (for the renderer's camera and for projections).
    float GetFieldOfView() const { return output.fieldOfView; }
    const CameraState& GetOutput() const { return output; }

    // One frame of camera work; repeated calls in one frame do nothing.
    void UpdateCameras();
    void LateUpdate() override { UpdateCameras(); }

    // The brain on the main camera (the first enabled one).
    static CameraBrain* Main();

private:
    Ref<VirtualCamera> live;
    CameraState output;
    CameraState blendFrom;
    float blendElapsed = 0.0f;
    float blendDuration = 0.0f;
    int lastFrame = -1;
    bool hasOutput = false;
};
