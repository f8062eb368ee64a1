#pragma once

#include "engine/core/Math.h"
#include "engine/core/OverlayBatch.h"
#include "engine/ui/FontFace.h"

#include <memory>
#include <unordered_map>

// Where a rasterized glyph sits in the atlas and how it hangs from the pen (pixels, y up).
struct AtlasGlyph {
    Vector2 uvTopLeft{0.0f};
    Vector2 uvBottomRight{0.0f};
    int width = 0, height = 0, left = 0, top = 0;
};

// Glyphs rasterized on demand into one white texture whose alpha is the coverage, packed in
// shelves. When it is full it starts over (the texture's version changes, texts re-request).
class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 1024);
    const AtlasGlyph& Get(const FontFace& face, char32_t c, int pixelSize);
    const std::shared_ptr<Texture2D>& GetTexture() const { return texture; }

private:
    void Clear();
    std::shared_ptr<Texture2D> texture;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};
