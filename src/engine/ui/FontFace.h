#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A glyph rasterized at one pixel size: coverage bytes, and where the bitmap sits relative to the
// pen on the baseline (left, and top with y up).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

// The outlines and metrics of one typeface. Metrics are for a font size of 1 (one em).
class FontFace {
public:
    virtual ~FontFace() = default;
    virtual std::string Name() const = 0;
    virtual bool HasGlyph(char32_t c) const = 0;
    virtual float Ascent() const = 0;
    virtual float Descent() const = 0; // negative: below the baseline
    virtual float LineGap() const = 0;
    virtual float Advance(char32_t c) const = 0;
    virtual float Kerning(char32_t a, char32_t b) const = 0;
    virtual GlyphBitmap Rasterize(char32_t c, int pixelSize) const = 0;
};
