#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Until the match runs in the window: one hole on the City that follows the mouse (held button) or the
// arrow keys, with the camera following it.
class SandboxHole : public Component {
public:
    float speed = 14.0f;
    Vector3 cameraOffset{0.0f, 20.0f, -17.0f};

    // Adds the hole to the active scene, once it has been built.
    static void Install();
    void Update() override;
    void LateUpdate() override;
};
