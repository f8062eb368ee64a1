#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Font.h"

#include <gtest/gtest.h>

namespace {

// Every pixel white; returns how many carry any coverage.
int CoveredPixels(const Texture2D& t) {
    int covered = 0;
    for (size_t i = 0; i < t.rgba.size(); i += 4) {
        EXPECT_EQ(t.rgba[i], 255);
        EXPECT_EQ(t.rgba[i + 1], 255);
        EXPECT_EQ(t.rgba[i + 2], 255);
        covered += t.rgba[i + 3] > 0 ? 1 : 0;
    }
    return covered;
}

} // namespace

TEST(UiGlyphAtlas, StartsWhiteAndEmptyAndStartsOverWhenFull) {
    const FontFace& face = Font::Default()->Face();
    for (int size : {64, 100}) { // 100 x 100 x 4 bytes is no power of two
        GlyphAtlas atlas(size);
        const Texture2D& t = *atlas.GetTexture();
        ASSERT_EQ(t.rgba.size(), static_cast<size_t>(size) * size * 4);
        EXPECT_EQ(CoveredPixels(t), 0) << size;

        const AtlasGlyph& w = atlas.Get(face, U'W', 24);
        int afterOne = CoveredPixels(t);
        EXPECT_GT(afterOne, w.width) << "the glyph's coverage is written";
        EXPECT_LE(afterOne, w.width * w.height);

        // Large glyphs until the atlas must start over: only the newest is left.
        uint64_t version = t.version;
        int cleared = 0;
        for (char32_t c = U'A'; c <= U'Z' && cleared == 0; c++) {
            const AtlasGlyph& g = atlas.Get(face, c, 40);
            if (g.uvTopLeft == Vector2{1.0f / size, 1.0f / size} && c != U'A') {
                cleared = CoveredPixels(t);
                EXPECT_LE(cleared, g.width * g.height) << "only the newest glyph is left";
            }
        }
        EXPECT_GT(cleared, 0) << "the atlas filled up and started over";
        EXPECT_GT(t.version, version);
    }
}
