#pragma once

#include "engine/core/Math.h"

class Transform;
class Button;

// A screen that shows every kind of element: counters, a dialog with a rich text, icons, a slider
// and buttons in their three looks. The joystick is left to the caller.
struct SampleScreen {
    Button* normal = nullptr;
    Button* pressed = nullptr;
    Button* disabled = nullptr;
    static SampleScreen Build(Transform* canvas);
};
