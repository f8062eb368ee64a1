/*
 * Draws single characters as coverage bitmaps from the quads that stb_easy_font produces. Advance
 * and Rasterize both swap unprintable characters for '?', so width and picture agree. Sizes go
 * from font units to pixels by pixelSize / UNITS_PER_EM.
 */
#include "engine/ui/BuiltinFace.h"

#include <stb_easy_font.h>

#include <algorithm>
#include <cmath>

namespace {
// stb_easy_font letters stand about 10 of its units from the cap line to the lowest descender.
constexpr float UNITS_PER_EM = 10.0f;
// Units from the top of the cell down to the baseline; at 20 pixels the scale is 2, so out.top is
// 14.
constexpr float BASELINE = 7.0f;

char Printable(char32_t c) {
    return c >= 32 && c < 127 ? static_cast<char>(c) : '?';
}
} // namespace

float BuiltinFace::Advance(char32_t c) const {
    char text[2] = {Printable(c), 0};
    return static_cast<float>(stb_easy_font_width(text)) / UNITS_PER_EM;
}

GlyphBitmap BuiltinFace::Rasterize(char32_t c, int pixelSize) const {
    char text[2] = {Printable(c), 0};
    static char buffer[16 * 1024];
    unsigned char colour[4] = {255, 255, 255, 255};
    int quads = stb_easy_font_print(0.0f, 0.0f, text, colour, buffer, sizeof(buffer));
    float k = static_cast<float>(pixelSize) / UNITS_PER_EM;
    GlyphBitmap out;
    out.width = std::max(1, static_cast<int>(std::ceil(Advance(c) * static_cast<float>(pixelSize))));
    out.height = std::max(1, static_cast<int>(std::ceil(UNITS_PER_EM * k)));
    out.left = 0;
    out.top = static_cast<int>(std::round(BASELINE * k));
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int q = 0; q < quads; q++) {
        // A vertex takes 16 bytes (x, y, z and four colour bytes), so a quad is 64 bytes and its
        // third corner starts at float 8.
        const float* v = reinterpret_cast<const float*>(buffer + q * 4 * 16);
        float x0 = v[0], y0 = v[1], x1 = v[4 * 2], y1 = v[4 * 2 + 1]; // corners 0 and 2 of the quad
        // Rounding outwards keeps thin strokes visible at small sizes: at scale 1.5, units 1 to 2
        // fill pixels 1 and 2.
        int px0 = static_cast<int>(std::floor(std::min(x0, x1) * k)),
            px1 = static_cast<int>(std::ceil(std::max(x0, x1) * k));
        int py0 = static_cast<int>(std::floor(std::min(y0, y1) * k)),
            py1 = static_cast<int>(std::ceil(std::max(y0, y1) * k));
        for (int y = std::max(0, py0); y < std::min(out.height, py1); y++)
            for (int x = std::max(0, px0); x < std::min(out.width, px1); x++)
                out.coverage[static_cast<size_t>(y) * out.width + x] = 255;
    }
    return out;
}
