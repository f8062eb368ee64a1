#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

#include <vector>

class FontFace;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextSettings {
    float fontSize = 36.0f;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true; // break lines at spaces to stay inside the width
};

// One placed character: its pen position on the baseline, in the text's local units.
struct PlacedChar {
    RichChar ch;
    Vector2 pen{0.0f};
    float advance = 0.0f;
};

struct TextLayoutResult {
    std::vector<PlacedChar> chars;
    float fontSize = 0.0f;       // the size laid out (smaller than asked when shrunk to fit)
    Vector2 preferredSize{0.0f}; // the widest line and all lines' height
    int lineCount = 0;
};

// Inline sprites are one font size wide and tall, standing slightly below the baseline.
inline constexpr float SPRITE_DROP = 0.12f;

TextLayoutResult LayoutText(const std::vector<RichChar>& chars, const FontFace& face, const TextSettings& settings,
                            const Rect& rect);
