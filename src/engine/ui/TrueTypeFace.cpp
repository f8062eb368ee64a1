/*
 * Reads a font file and answers metric and bitmap queries through stb_truetype. Load fills the
 * face once, and the other methods only read it. The file's bytes stay in data because
 * stb_truetype keeps a pointer into them instead of copying. Metrics are returned for a font size
 * of 1, so callers multiply by their size, while Rasterize works in whole pixels.
 */
#include "engine/ui/TrueTypeFace.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <filesystem>
#include <fstream>
#include <iterator>

struct TrueTypeFace::Info {
    stbtt_fontinfo font;
};

// Defined here, where Info is complete, because the unique_ptr needs the full type to delete it.
TrueTypeFace::~TrueTypeFace() = default;

std::unique_ptr<TrueTypeFace> TrueTypeFace::Load(const std::string& path, std::string& error) {
    // Opening at the end lets tellg() report the file's length.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + path;
        return nullptr;
    }
    std::unique_ptr<TrueTypeFace> face(new TrueTypeFace());
    // One read of the whole file: a byte-by-byte copy of a system font is slow at every start.
    std::streamoff length = in.tellg();
    if (length > 0) {
        face->data.resize(static_cast<size_t>(length));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(face->data.data()), length))
            face->data.clear();
    }
    face->info = std::make_unique<Info>();
    int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (face->data.size() < 12 || offset < 0 || !stbtt_InitFont(&face->info->font, face->data.data(), offset)) {
        error = path + " is not a TrueType font";
        return nullptr;
    }
    face->name = std::filesystem::path(path).stem().string();
    // The factor is one over the font's units per em: with 2048 units, an advance of 1024 becomes
    // 0.5, or 18 at size 36.
    face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info->font, 1.0f);
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&face->info->font, &a, &d, &g);
    face->ascent = static_cast<float>(a) * face->emScale;
    face->descent = static_cast<float>(d) * face->emScale;
    face->lineGap = static_cast<float>(g) * face->emScale;
    return face;
}

bool TrueTypeFace::HasGlyph(char32_t c) const {
    // Glyph index 0 is the missing-glyph box, which the other queries use for an unknown
    // character.
    return stbtt_FindGlyphIndex(&info->font, static_cast<int>(c)) != 0;
}

float TrueTypeFace::Advance(char32_t c) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info->font, stbtt_FindGlyphIndex(&info->font, static_cast<int>(c)), &advance, &bearing);
    return static_cast<float>(advance) * emScale;
}

float TrueTypeFace::Kerning(char32_t a, char32_t b) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&info->font, static_cast<int>(a), static_cast<int>(b))) *
           emScale;
}

GlyphBitmap TrueTypeFace::Rasterize(char32_t c, int pixelSize) const {
    GlyphBitmap out;
    int glyph = stbtt_FindGlyphIndex(&info->font, static_cast<int>(c));
    float scale = emScale * static_cast<float>(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info->font, glyph, scale, scale, &x0, &y0, &x1, &y1);
    out.width = std::max(0, x1 - x0);
    out.height = std::max(0, y1 - y0);
    // The box has y pointing down from the baseline, hence the sign change for top. A box from (1,
    // -20) to (13, 5) gives width 12, height 25, left 1 and top 20, so the bitmap reaches 5 pixels
    // below the baseline.
    out.left = x0;
    out.top = -y0;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    // Blank glyphs such as a space have an empty box and return no coverage. Rows are packed
    // without padding, so the stride equals the width.
    if (out.width > 0 && out.height > 0)
        stbtt_MakeGlyphBitmap(&info->font, out.coverage.data(), out.width, out.height, out.width, scale, scale, glyph);
    return out;
}
