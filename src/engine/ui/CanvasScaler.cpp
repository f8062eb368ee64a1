/*
 * Turns a screen size into a canvas scale by one of three modes, falling back to 1 for sizes that
 * are not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return 1.0f;
    if (uiScaleMode == ScaleMode::FitReference)
        return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
    float logWidth = std::log2(screenSize.x / referenceResolution.x);
    float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // Width doubled and height halved give logs 1 and -1; a match of 0.5 blends them to 0, so the
    // scale is 1.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

float CanvasScaler::MatchForShape(Vector2 size) {
    if (size.y <= 0.0f)
        return 1.0f;
    return size.x / size.y >= WIDE_SCREEN_RATIO ? 1.0f : 0.0f;
}
