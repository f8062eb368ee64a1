#pragma once

#include "engine/ui/FontFace.h"

#include <memory>
#include <string>

// A TrueType file read with stb_truetype. Characters the file lacks use its missing-glyph box.
class TrueTypeFace : public FontFace {
public:
    // Null (and the reason in `error`) when the file cannot be read or is not a font.
    static std::unique_ptr<TrueTypeFace> Load(const std::string& path, std::string& error);
    ~TrueTypeFace() override;

    std::string Name() const override { return name; }
    bool HasGlyph(char32_t c) const override;
    float Ascent() const override { return ascent; }
    float Descent() const override { return descent; }
    float LineGap() const override { return lineGap; }
    float Advance(char32_t c) const override;
    float Kerning(char32_t a, char32_t b) const override;
    GlyphBitmap Rasterize(char32_t c, int pixelSize) const override;

private:
    TrueTypeFace() = default;
    struct Info;
    std::unique_ptr<Info> info;
    std::vector<unsigned char> data;
    std::string name;
    float emScale = 1.0f;
    float ascent = 0.8f, descent = -0.2f, lineGap = 0.0f;
};
