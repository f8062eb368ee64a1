#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

namespace {
constexpr int PADDING = 1;
uint64_t Key(char32_t c, int size) {
    return (static_cast<uint64_t>(c) << 16) | static_cast<uint64_t>(size & 0xffff);
}
} // namespace

GlyphAtlas::GlyphAtlas(int size) : texture(std::make_shared<Texture2D>()) {
    texture->width = texture->height = size;
    Clear();
}

void GlyphAtlas::Clear() {
    texture->rgba.assign(static_cast<size_t>(texture->width) * texture->height * 4, 0);
    for (size_t i = 0; i < texture->rgba.size(); i += 4)
        texture->rgba[i] = texture->rgba[i + 1] = texture->rgba[i + 2] = 255;
    texture->version++;
    glyphs.clear();
    shelfX = shelfY = shelfHeight = 0;
}

const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, char32_t c, int pixelSize) {
    uint64_t key = Key(c, pixelSize);
    if (auto it = glyphs.find(key); it != glyphs.end())
        return it->second;
    GlyphBitmap bitmap = face.Rasterize(c, pixelSize);
    int w = std::min(bitmap.width, texture->width - 2 * PADDING);
    int h = std::min(bitmap.height, texture->height - 2 * PADDING);
    if (shelfX + w + PADDING * 2 > texture->width) {
        shelfX = 0;
        shelfY += shelfHeight;
        shelfHeight = 0;
    }
    if (shelfY + h + PADDING * 2 > texture->height)
        Clear();
    int x = shelfX + PADDING, y = shelfY + PADDING;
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
