#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

// A picture (or a plain colour when it has no sprite) filling its rectangle.
// Sliced keeps the sprite's borders unstretched (rounded panels and buttons); Filled shows only
// `fillAmount` of it, growing from the left (horizontal) or from the bottom (vertical).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    const Sprite* sprite = nullptr; // sprites live in their sheet for the whole run
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    float borderScale = 1.0f; // canvas units per sprite border pixel

    void Draw(UiPainter& painter) override;

private:
    void DrawSliced(UiPainter& painter, const Sprite& s, Vector2 lo, Vector2 hi, Vector4 colour);
};
