#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class UiPainter;
class RectTransform;

// Anything a UI element draws (images, texts). `color` is the designer's colour; `tint` is set by
// selectables (a pressed or disabled button) and multiplies it. `raycastTarget` makes the element
// catch pointers, so that whatever lies under it (other UI, the joystick) does not.
class Graphic : public Component {
public:
    Vector4 color{1.0f};
    bool raycastTarget = true;
    Vector4 tint{1.0f};

    RectTransform* GetRectTransform() const;
    void SetAlpha(float a) { color.w = a; }
    Vector4 DrawColor() const { return color * tint; }

    virtual void Draw(UiPainter& painter) = 0;
};
