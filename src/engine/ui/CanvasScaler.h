#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// How a canvas grows with the screen. With ScaleWithScreenSize the canvas keeps a reference
// resolution: the scale factor follows the width (match 0), the height (match 1) or a blend of
// both, averaged in log space so that halving one side and doubling the other cancel out. With
// FitReference the whole reference resolution fits inside the screen, whatever its shape: the side
// that is shorter than the reference's shape decides, so upright, on its side, in a window of any
// size or after a resize nothing laid out inside the reference is cut off.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, FitReference };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f; // ConstantPixelSize only

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFor(Vector2 screenSize) const;

    // The shape rule: a screen at least twice as wide as it is tall matches the height (1),
    // anything narrower matches the width (0).
    static float MatchForShape(Vector2 size);
    static constexpr float WIDE_SCREEN_RATIO = 2.0f;
};
