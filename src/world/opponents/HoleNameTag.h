#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

class Camera;
class HoleController;
class Text;
class Transform;

// A rival's name floating over its hole while the hole is on screen, in the hole's colour, so the
// player knows who is chasing whom. Lives on the HUD's canvas; it follows its hole every frame.
class HoleNameTag : public Component {
public:
    static constexpr float NAME_SIZE = 34.0f;
    // How far above the hole's far rim the name stands, in the HUD's units.
    static constexpr float LIFT = 26.0f;

    Ref<HoleController> hole;
    Ref<Text> text;

    static HoleNameTag* Create(HoleController& hole, Transform* canvas);
    void Paint(const Vector4& colour, const std::string& name);
    // Whether the name showed in the last frame, and where (screen pixels).
    bool IsShown() const;
    Vector3 ScreenPosition() const;

    void LateUpdate() override;

private:
    Ref<Camera> cam;
};
