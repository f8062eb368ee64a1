/*
 * Caches rasterized glyphs in one texture, keyed by character and pixel size. Get returns a cached
 * entry or rasterizes the glyph, copies its coverage to the current shelf and records its texture
 * coordinates. Shelves fill left to right and stack by their tallest glyph; when the next one does
 * not fit, Clear empties everything. The texture version rises with each change to the pixels.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int PADDING = 1;
// The size takes the low 16 bits and the character the bits above, so 'A' (65) at size 20 gives 65
// * 65536 + 20.
uint64_t Key(char32_t c, int size) {
    return (static_cast<uint64_t>(c) << 16) | static_cast<uint64_t>(size & 0xffff);
}
} // namespace

GlyphAtlas::GlyphAtlas(int size) : texture(std::make_shared<Texture2D>()) {
    texture->width = texture->height = size;
    Clear();
}

void GlyphAtlas::Clear() {
    // White with no coverage; glyphs write only alpha. Filled by doubling copies: a 1024 x 1024
    // atlas per font otherwise costs milliseconds at every start of the game.
    static constexpr uint8_t CLEAR_PIXEL[4] = {255, 255, 255, 0};
    std::vector<uint8_t>& rgba = texture->rgba;
    rgba.resize(static_cast<size_t>(texture->width) * texture->height * 4);
    if (!rgba.empty()) {
        std::memcpy(rgba.data(), CLEAR_PIXEL, 4);
        for (size_t filled = 4; filled < rgba.size();) {
            // The filled part doubles from 4 to 8 to 16 bytes; the last copy is cut to what
            // remains.
            size_t chunk = std::min(filled, rgba.size() - filled);
            std::memcpy(rgba.data() + filled, rgba.data(), chunk);
            filled += chunk;
        }
    }
    texture->version++;
    // References returned by Get earlier end here.
    glyphs.clear();
    shelfX = shelfY = shelfHeight = 0;
}

const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, char32_t c, int pixelSize) {
    uint64_t key = Key(c, pixelSize);
    if (auto it = glyphs.find(key); it != glyphs.end())
        return it->second;
    GlyphBitmap bitmap = face.Rasterize(c, pixelSize);
    // Oversized glyphs are cropped, so any glyph fits an empty atlas.
    int w = std::min(bitmap.width, texture->width - 2 * PADDING);
    int h = std::min(bitmap.height, texture->height - 2 * PADDING);
    if (shelfX + w + PADDING * 2 > texture->width) {
        shelfX = 0;
        shelfY += shelfHeight;
        shelfHeight = 0;
    }
    if (shelfY + h + PADDING * 2 > texture->height)
        Clear();
    // Read only now, because a new shelf or Clear moves the position.
    int x = shelfX + PADDING, y = shelfY + PADDING;
    // Source rows advance by the full bitmap width even when the copy is cropped.
    for (int row = 0; row < h; row++)
        for (int col = 0; col < w; col++)
            texture->rgba[(static_cast<size_t>(y + row) * texture->width + x + col) * 4 + 3] =
                bitmap.coverage[static_cast<size_t>(row) * bitmap.width + col];
    shelfX += w + PADDING * 2;
    shelfHeight = std::max(shelfHeight, h + PADDING * 2);
    texture->version++;
    float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
    AtlasGlyph g;
    g.uvTopLeft = Vector2{x / tw, y / th};
    g.uvBottomRight = Vector2{(x + w) / tw, (y + h) / th};
    g.width = w;
    g.height = h;
    g.left = bitmap.left;
    g.top = bitmap.top;
    return glyphs[key] = g;
}
