#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class UiPainter;
class RectTransform;

// Anything a UI element draws (images, texts). `color` is the designer's colour; `tint` is set by
// selectables (a pressed or disabled button) and multiplies it.
//
// Only what a player can press takes a touch: a graphic catches a pointer (so that whatever lies
// under it, other UI or the joystick, does not) when `raycastTarget` is set and it is part of
// something that reacts to pointers (a button, its label or icon), holds something that does (a
// dialog's card or a panel of buttons, which swallows a press between its buttons), or is marked
// `blocksTouches` (a modal layer with nothing to press: a dialog's dimming, a loading screen).
// A hand, hint, icon or backing drawn over the joystick or a button lets the touch through.
class Graphic : public Component {
public:
    Vector4 color{1.0f};
    bool raycastTarget = true;
    bool blocksTouches = false;
    Vector4 tint{1.0f};

    RectTransform* GetRectTransform() const;
    void SetAlpha(float a) { color.w = a; }
    Vector4 DrawColor() const { return color * tint; }

    virtual void Draw(UiPainter& painter) = 0;
};
