#pragma once

#include "engine/ui/FontFace.h"

// The last resort when no TrueType font can be found: stb_easy_font's small built-in letters,
// printable ASCII only (anything else shows as '?').
class BuiltinFace : public FontFace {
public:
    std::string Name() const override { return "built-in"; }
    bool HasGlyph(char32_t c) const override { return c >= 32 && c < 127; }
    float Ascent() const override { return 0.9f; }
    float Descent() const override { return -0.3f; }
    float LineGap() const override { return 0.0f; }
    float Advance(char32_t c) const override;
    float Kerning(char32_t, char32_t) const override { return 0.0f; }
    GlyphBitmap Rasterize(char32_t c, int pixelSize) const override;
};
