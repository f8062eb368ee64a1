#include "PixelStats.h"
#include "RenderFixture.h"
#include "engine/core/GameObject.h"

#include <memory>

namespace {
std::shared_ptr<Texture2D> Solid(uint8_t r, uint8_t g, uint8_t b) {
    auto t = std::make_shared<Texture2D>();
    t->width = t->height = 2;
    for (int i = 0; i < 4; i++)
        t->rgba.insert(t->rgba.end(), {r, g, b, 255});
    return t;
}

// Quads as a UI lays them out: panels of plain colour between labels of one glyph texture, an icon of
// another texture, and a quad under a clip of its own.
class Widgets : public IOverlaySource {
public:
    std::shared_ptr<Texture2D> glyphs = Solid(255, 0, 0);
    std::shared_ptr<Texture2D> icon = Solid(0, 0, 255);
    void FillOverlay(OverlayBatch& batch, int, int) override {
        Quad(batch, {10, 10}, {50, 30}, {1, 1, 1, 1}, nullptr);        // panel
        Quad(batch, {20, 15}, {40, 25}, {1, 1, 1, 1}, glyphs);         // its label
        Quad(batch, {30, 20}, {70, 40}, {0, 1, 0, 1}, nullptr);        // a panel over part of the label
        Quad(batch, {60, 10}, {80, 30}, {1, 1, 1, 1}, glyphs);         // another label
        Quad(batch, {90, 10}, {110, 30}, {1, 1, 1, 1}, icon);          // an icon
        Quad(batch, {90, 40}, {110, 60}, {1, 1, 0, 1}, nullptr, true); // clipped to its left half
    }

private:
    static void Quad(OverlayBatch& batch, glm::vec2 a, glm::vec2 b, glm::vec4 color,
                     std::shared_ptr<const Texture2D> texture, bool clipped = false) {
        uint32_t first = static_cast<uint32_t>(batch.vertices.size());
        OverlayVertex v[4] = {
            {a, {0, 0}, color}, {{b.x, a.y}, {1, 0}, color}, {b, {1, 1}, color}, {{a.x, b.y}, {0, 1}, color}};
        for (int k : {0, 1, 2, 0, 2, 3})
            batch.vertices.push_back(v[k]);
        OverlayDraw draw;
        draw.texture = std::move(texture);
        draw.firstVertex = first;
        draw.vertexCount = 6;
        if (clipped)
            draw.clip = {90, 40, 10, 20};
        batch.draws.push_back(draw);
    }
};
} // namespace

// Draws that follow one another under one clip, with one texture or none, are drawn together, and the
// picture keeps their order: what was laid over a label still covers it, plain colour stays plain.
TEST_F(RenderFixture, OverlayDrawsOfOneTextureOrNoneGoOutTogetherInTheirOrder) {
    if (!Open(120, 80))
        GTEST_SKIP() << "no GL context";
    AddCamera({0, 0, -5}, {0, 0, 0}, Colors::Hex(0x000000));
    Widgets widgets;
    renderer->AddOverlaySource(&widgets);
    const Texture2D& shot = Capture();
    EXPECT_EQ(renderer->Stats().Pass(RenderPass::Overlay).drawCalls, 3)
        << "the panels and labels, the icon, the clipped quad";
    const struct {
        const char* what;
        int x, y;
        Color expected;
    } cases[] = {
        {"the panel, plain", 12, 12, Color{1, 1, 1, 1}},
        {"its label, red glyphs", 22, 17, Color{1, 0, 0, 1}},
        {"the green panel over the label", 35, 22, Color{0, 1, 0, 1}},
        {"the green panel, plain beside it", 65, 35, Color{0, 1, 0, 1}},
        {"the second label", 75, 12, Color{1, 0, 0, 1}},
        {"the icon", 100, 20, Color{0, 0, 1, 1}},
        {"the clipped quad inside its clip", 95, 50, Color{1, 1, 0, 1}},
        {"nothing outside the clip", 105, 50, Color{0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        Color got = PixelStats::At(shot, c.x, c.y);
        EXPECT_NEAR(got.x, c.expected.x, 0.02f) << c.what;
        EXPECT_NEAR(got.y, c.expected.y, 0.02f) << c.what;
        EXPECT_NEAR(got.z, c.expected.z, 0.02f) << c.what;
    }
    renderer->RemoveOverlaySource(&widgets);
}
