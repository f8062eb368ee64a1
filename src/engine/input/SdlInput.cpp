#include "engine/input/SdlInput.h"

#include "engine/core/Screen.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/input/SdlKeyMap.h"

#include <SDL.h>

namespace {
// A point in window units to Screen pixels, y up.
Vector2 WindowPoint(float x, float y, int width, int height) {
    // Scales window units to pixels. With an 800x600 window and a 1600x1200 Screen, the point
    // (100, 50) becomes (200, 1100). A size of zero, which could not be divided by, leaves the
    // scale at 1.
    float sx = width > 0 ? static_cast<float>(Screen::width) / static_cast<float>(width) : 1.0f;
    float sy = height > 0 ? static_cast<float>(Screen::height) / static_cast<float>(height) : 1.0f;
    return Vector2{x * sx, static_cast<float>(Screen::height) - y * sy};
}

// Gives the button numbers that Input uses, or -1 for buttons it does not track, such as side
// buttons.
int MouseButton(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

float AxisValue(const SDL_ControllerAxisEvent& a) {
    // SDL axis values go down to -32768, so the result can fall slightly below -1; Input clamps it
    // when the event is applied.
    float v = static_cast<float>(a.value) / 32767.0f;
    // SDL reports sticks with y down; the game steers with y up.
    if (a.axis == SDL_CONTROLLER_AXIS_LEFTY || a.axis == SDL_CONTROLLER_AXIS_RIGHTY)
        v = -v;
    return v;
}
} // namespace

bool FeedSdlEvent(const SDL_Event& event, int windowWidth, int windowHeight) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (event.key.repeat)
            return true;
        KeyCode key = KeyFromSdl(event.key.keysym.scancode);
        if (key != KeyCode::None)
            Input::Queue(InputEvent::Key(key, event.type == SDL_KEYDOWN));
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return true; // the finger arrives as a touch already
        int button = MouseButton(event.button.button);
        if (button < 0)
            return true;
        auto type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
        InputEvent e = InputEvent::Pointer(type, InputEvent::MOUSE_POINTER,
                                           WindowPoint(static_cast<float>(event.button.x),
                                                       static_cast<float>(event.button.y), windowWidth, windowHeight));
        e.mouseButton = button;
        Input::Queue(e);
        return true;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return true;
        Input::Queue(InputEvent::Pointer(InputEvent::Type::PointerMove, InputEvent::MOUSE_POINTER,
                                         WindowPoint(static_cast<float>(event.motion.x),
                                                     static_cast<float>(event.motion.y), windowWidth, windowHeight)));
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        auto type = event.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                    : event.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                 : InputEvent::Type::PointerMove;
        // Finger ids are large numbers on some devices; keep them small and non-negative.
        int id = static_cast<int>(event.tfinger.fingerId & 0x3fffffff);
        Vector2 p = WindowPoint(event.tfinger.x, event.tfinger.y, 1, 1); // fingers come as window fractions
        Input::Queue(InputEvent::Pointer(type, id, p));
        return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
        Gamepads::Added(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Gamepads::Removed(event.cdevice.which);
        Input::Reset(); // a stick held when the pad went would steer on otherwise
        return true;
    case SDL_CONTROLLERAXISMOTION: {
        GamepadAxis axis = AxisFromSdl(event.caxis.axis);
        if (axis != GamepadAxis::Count)
            Input::Queue(InputEvent::Axis(axis, AxisValue(event.caxis)));
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        GamepadButton b = ButtonFromSdl(event.cbutton.button);
        bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        if (b != GamepadButton::Count)
            Input::Queue(InputEvent::Pad(b, down));
        // B is the pad's back button: it does what Esc (a phone's back button) does.
        if (b == GamepadButton::East)
            Input::Queue(InputEvent::Key(KeyCode::Escape, down));
        // A presses where the pointer is (the right stick moves it): a click, with the mouse's button.
        if (b == GamepadButton::South) {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            InputEvent e = InputEvent::Pointer(
                down ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp, InputEvent::MOUSE_POINTER,
                WindowPoint(static_cast<float>(x), static_cast<float>(y), windowWidth, windowHeight));
            Input::Queue(e);
        }
        return true;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::Reset(); // keys released while away would stay held otherwise
        return false;
    default:
        return false;
    }
}
