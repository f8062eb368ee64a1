#pragma once

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <vector>

// What the player does with keyboard, mouse, fingers and game pad, as of the current frame.
// The InputSystem applies the queued events at the start of each frame; "down" and "up" read true
// for exactly that frame. Positions are screen pixels, origin bottom-left, y up.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();

    static Vector2 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int TouchCount();
    static Touch GetTouch(int index); // a default touch when out of range
    static const std::vector<Touch>& Touches();

    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static float GetGamepadAxis(GamepadAxis axis);
    static constexpr float STICK_DEAD_ZONE = 0.2f;

    // Arrow keys, WASD and the left stick (and its dead zone) as one steering vector, y up, length <= 1.
    static Vector2 GetMoveVector();

    // Pointer presses, drags and releases of this frame, in arrival order.
    static const std::vector<PointerEvent>& PointerEvents();

    // Queues an event for the next frame (window code and scripted tests).
    static void Queue(const InputEvent& event);
    // Applies queued events and starts a new input frame; the InputSystem calls this.
    static void BeginFrame();
    // Forgets every held key, pointer and queued event (between tests, on focus loss).
    static void Reset();

private:
    static void Apply(const InputEvent& e);
    static void ApplyPointer(const InputEvent& e);
};
