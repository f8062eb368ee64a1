#include "engine/ui/SpritePainter.h"
#include "engine/ui/SpriteIcons.h"
#include "engine/ui/SpriteSheet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Paints into a cell of `size` pixels placed at (cx, cy) of a wider sheet, skipping blocks or not.
std::vector<uint8_t> Paint(bool everyPixel, int size, int cx, int cy, void (*draw)(SpritePainter&)) {
    const int width = cx + size + 5, height = cy + size + 3;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    SpritePainter painter(rgba, width, cx, cy, size, everyPixel);
    draw(painter);
    return rgba;
}

size_t Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.size(); i++)
        n += a[i] != b[i] ? 1 : 0;
    return n;
}

size_t Painted(const std::vector<uint8_t>& rgba) {
    size_t n = 0;
    for (size_t i = 3; i < rgba.size(); i += 4)
        n += rgba[i] != 0 ? 1 : 0;
    return n;
}

} // namespace

// Skipping blocks that lie wholly outside or inside a shape must not change a single pixel.
TEST(UiSpritePainter, SkippingBlocksPaintsTheSamePixelsAsAskingEveryPixel) {
    // Every built-in picture, in the sheet's cell size.
    for (int id = 0; id < static_cast<int>(SpriteId::Count); id++) {
        std::vector<uint8_t> sheets[2];
        for (bool every : {false, true}) {
            const int size = SpriteSheet::CELL, width = size + 3;
            std::vector<uint8_t>& rgba = sheets[every ? 1 : 0];
            rgba.assign(static_cast<size_t>(width) * (size + 2) * 4, 0);
            SpritePainter painter(rgba, width, 2, 1, size, every);
            PaintSprite(static_cast<SpriteId>(id), painter);
        }
        EXPECT_EQ(Differences(sheets[0], sheets[1]), 0u) << "sprite " << id;
        EXPECT_GT(Painted(sheets[0]), 0u) << "sprite " << id;
    }

    // Cells that are no multiple of the block size, and shapes that run off the cell.
    struct Case {
        int size;
        void (*draw)(SpritePainter&);
        const char* what;
    };
    const Case cases[] = {
        {37,
         [](SpritePainter& p) {
             p.Circle({0.5f, 0.5f}, 0.3f, Vector4{1, 0, 0, 1});
         },
         "a disc"},
        {61,
         [](SpritePainter& p) {
             p.Ring({0.2f, 0.9f}, 0.5f, 0.04f, Vector4{0, 1, 0, 0.5f});
         },
         "a ring off the edge"},
        {50,
         [](SpritePainter& p) {
             p.Polygon({{0.1f, 0.1f}, {0.9f, 0.2f}, {0.5f, 0.95f}}, Vector4{0, 0, 1, 1}, 0.02f);
             p.Capsule({0.0f, 0.5f}, {1.0f, 0.5f}, 0.05f, Vector4{1, 1, 1, 0.7f});
         },
         "a triangle under a bar"},
        {9,
         [](SpritePainter& p) {
             p.RoundedBox({0.5f, 0.5f}, {0.6f, 0.6f}, 0.1f, Vector4{1});
         },
         "a tiny full cell"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> skipping = Paint(false, c.size, 3, 2, c.draw);
        std::vector<uint8_t> every = Paint(true, c.size, 3, 2, c.draw);
        EXPECT_EQ(Differences(skipping, every), 0u) << c.what;
        EXPECT_GT(Painted(every), 0u) << c.what;
    }
}
