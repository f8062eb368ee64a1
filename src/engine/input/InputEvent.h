#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

// One raw input happening, in the engine's screen convention: pixels with the origin at the
// bottom-left corner and y up. The window forwards its events as these; tests script them.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        GamepadAxis,
        GamepadDown,
        GamepadUp
    };
    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;
    int pointerId = MOUSE_POINTER; // the mouse's left button, or a finger id 0, 1, ...
    int mouseButton = 0;           // for the mouse: 0 left, 1 right, 2 middle
    Vector2 position{0.0f};
    GamepadAxis axis = GamepadAxis::LeftX;
    GamepadButton button = GamepadButton::South;
    float value = 0.0f; // axis value in [-1, 1], y up for sticks

    static constexpr int MOUSE_POINTER = -1;

    static InputEvent Key(KeyCode k, bool down) {
        InputEvent e;
        e.type = down ? Type::KeyDown : Type::KeyUp;
        e.key = k;
        return e;
    }
    static InputEvent Pointer(Type t, int id, Vector2 p) {
        InputEvent e;
        e.type = t;
        e.pointerId = id;
        e.position = p;
        return e;
    }
    static InputEvent Axis(GamepadAxis a, float v) {
        InputEvent e;
        e.type = Type::GamepadAxis;
        e.axis = a;
        e.value = v;
        return e;
    }
    static InputEvent Pad(GamepadButton b, bool down) {
        InputEvent e;
        e.type = down ? Type::GamepadDown : Type::GamepadUp;
        e.button = b;
        return e;
    }
};
