#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>

class CustomOffscreenIndicator;
class GameObject;
class HoleOpponentController;

// The screen-edge arrow that points at one opponent: built on the HUD's canvas and painted in the
// hole's own colour, with its name beside it.
class OpponentIndicator {
public:
    static constexpr float ARROW_SIZE = 90.0f;
    static constexpr float NAME_SIZE = 32.0f;
    // The HUD's top bar in its units (Home, the clock, the robot's countdown): the arrows keep below it,
    // with room for an arrow and its name.
    static constexpr float TOP_BAR = 290.0f + ARROW_SIZE;
    // How bright a hole's colour reads wherever its name is written (here over the town under a dark
    // edge, on the HUD's dark plates, on the result card): at least 4.5:1 against those plates, the
    // darker colours (navy, purple) lifted towards white.
    static constexpr float NAME_MIN_LUMINANCE = 0.21f;
    static constexpr float NAME_WIDTH = 170.0f;
    // The live board and the Sound button under it in the top right (the HUD's units: the board's
    // left edge from the right, the button's foot from the top), with room for an arrow turned any way
    // and its name.
    static constexpr Vector2 TOP_RIGHT{450.0f + NAME_WIDTH / 2.0f + 10.0f, 710.0f + ARROW_SIZE * 0.75f + 10.0f};

    // The root canvas above the match context's HUD anchor (which the HUD names when it wakes), or
    // none when the scene has no HUD (then opponents go without arrows).
    static Transform* HudCanvas();
    static CustomOffscreenIndicator* Create(HoleOpponentController& hole, Transform* canvas);
    // The same arrow for any object of the level (the fortress): it carries the object's target marker.
    static CustomOffscreenIndicator* CreateFor(GameObject& target, Transform* canvas, const std::string& widgetName);
    static void Paint(CustomOffscreenIndicator& indicator, const Vector4& colour, const std::string& name);
};
