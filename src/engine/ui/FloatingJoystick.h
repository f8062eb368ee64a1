#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class RectTransform;

// The steering stick. Its own rectangle is the zone where a press may start; a press there that no
// UI element takes shows the `background` centred on the finger, and the `handle` follows the drag
// within the background's radius. The direction has unit length once the drag passes `deadZone`
// (a fraction of the radius) and is zero at rest or after release. Arrow keys, WASD and a game
// pad's stick steer the same direction while no finger holds the stick.
class FloatingJoystick : public Component {
public:
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    float deadZone = 0.1f;
    float handleRange = 1.0f;
    bool keyboardAndPad = true;
    bool hideWhenReleased = true;

    Vector2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    // The drag as a fraction of the radius (length <= 1), for drawing and analogue readers.
    Vector2 RawInput() const { return input; }
    bool IsHeld() const { return pointerId != NO_POINTER; }
    int HeldBy() const { return pointerId; }

    bool ContainsScreenPoint(Vector2 screen) const;
    // Called by the UI for presses that no element took.
    void PointerDown(int pointer, Vector2 screen);
    void PointerMove(int pointer, Vector2 screen);
    void PointerUp(int pointer);

    void Awake() override;
    void OnDisable() override { Release(); }

    static constexpr int NO_POINTER = -1000;

private:
    void Release();
    float RadiusPixels() const;
    int pointerId = NO_POINTER;
    Vector2 centre{0.0f};
    Vector2 input{0.0f};
};
