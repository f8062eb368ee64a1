#include "PixelStats.h"
#include "RenderFixture.h"
#include "engine/core/OverlayBatch.h"
#include "engine/render/GL.h"
#include "engine/render/PngFile.h"
#include "support/TempFolder.h"

#include <SDL2/SDL.h>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {
const Color SKY = Colors::Hex(0x204080);

// Draws one rectangle of the given texture (or plain colour) in screen pixels.
class RectSource : public IOverlaySource {
public:
    glm::vec4 rect{0, 0, 40, 30};
    glm::vec4 color{1, 1, 1, 1};
    std::shared_ptr<Texture2D> texture;
    // The huge default extents reach far past the test windows, so nothing is cut until a test
    // narrows them.
    glm::vec4 clip{0, 0, 1e9f, 1e9f};
    void FillOverlay(OverlayBatch& batch, int, int) override {
        // The batch may already hold vertices from elsewhere, so this draw has to start at the
        // current end and not at 0.
        uint32_t first = static_cast<uint32_t>(batch.vertices.size());
        float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.z, y1 = rect.y + rect.w;
        OverlayVertex v[4] = {
            {{x0, y0}, {0, 0}, color}, {{x1, y0}, {1, 0}, color}, {{x1, y1}, {1, 1}, color}, {{x0, y1}, {0, 1}, color}};
        // Two triangles share the diagonal from corner 0 to corner 2. That makes six vertices,
        // which must match the count of 6 in the draw below.
        for (int k : {0, 1, 2, 0, 2, 3})
            batch.vertices.push_back(v[k]);
        batch.draws.push_back(OverlayDraw{texture, first, 6, clip});
    }
};

// Compares colour only and ignores alpha. The default tolerance of 0.04 is about ten steps of an
// 8-bit channel (0.04 x 255 = 10.2).
bool Near(const Color& a, const Color& b, float tolerance = 0.04f) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}
} // namespace

// Overlay coordinates are screen pixels from the top-left corner; clip rectangles cut draws.
TEST_F(RenderFixture, OverlayDrawsOverTheSceneFromTheTopLeft) {
    if (!Open(200, 100))
        GTEST_SKIP() << "no GL context";
    AddCamera({0, 0, -5}, {0, 0, 0}, SKY);
    RectSource source;
    source.color = {1, 0, 1, 1};
    renderer->AddOverlaySource(&source);
    const Texture2D& image = Capture();
    // The rectangle covers x 0 to 40 and y 0 to 30. Were the y axis flipped, it would land on rows
    // 70 to 99 and the probe at (5, 95) would turn magenta; the probe at x = 60 lies beyond its
    // right edge.
    EXPECT_TRUE(Near(PixelStats::At(image, 5, 5), Colors::Hex(0xff00ff)));
    EXPECT_TRUE(Near(PixelStats::At(image, 5, 95), SKY));
    EXPECT_TRUE(Near(PixelStats::At(image, 60, 5), SKY));

    // The clip ends at x = 20 while the rectangle still reaches 40, so x = 10 stays magenta and x
    // = 30 falls back to the sky.
    source.clip = {0, 0, 20, 1e9f};
    const Texture2D& clipped = Capture();
    EXPECT_TRUE(Near(PixelStats::At(clipped, 10, 10), Colors::Hex(0xff00ff)));
    EXPECT_TRUE(Near(PixelStats::At(clipped, 30, 10), SKY));

    renderer->RemoveOverlaySource(&source);
    EXPECT_TRUE(Near(PixelStats::At(Capture(), 5, 5), SKY));
}

// A scene drawn smaller than the frame is scaled up under the overlay; a frame not read back goes
// straight into the window, and the window shows the same picture as a read-back.
TEST_F(RenderFixture, AScaledSceneReachesTheWindowUnderTheOverlay) {
    if (!Open(200, 100))
        GTEST_SKIP() << "no GL context";
    renderer->msaaSamples = 0;
    renderer->sceneScale = 0.5f;
    renderer->skipUnchangedFrames = false;
    AddCamera({0, 0, -5}, {0, 0, 0}, SKY);
    AddBox({0, 0, 0}, {1, 1, 1}, Colors::Hex(0xd0d0d0));
    AddSun();
    RectSource source;
    source.color = {1, 0, 1, 1};
    renderer->AddOverlaySource(&source);
    Texture2D captured = Capture();
    ASSERT_EQ(captured.width, 200);
    source.color = {0, 1, 0, 1};
    h->Step(1); // not read back
    std::vector<uint8_t> rows(200 * 100 * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 200, 100, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    int differing = 0;
    for (int y = 0; y < 100; y++)
        for (int x = 0; x < 200; x++)
            for (int c = 0; c < 3 && (x >= 40 || y >= 30); c++) {
                int shown = rows[((99 - y) * 200 + x) * 4 + c];
                int read = captured.rgba[(y * 200 + x) * 4 + c];
                differing += std::abs(shown - read) > 2;
            }
    EXPECT_EQ(differing, 0) << "the scene as read back";
    const uint8_t* changed = &rows[(99 - 5) * 200 * 4 + 5 * 4];
    EXPECT_LT(changed[0], 10);
    EXPECT_GT(changed[1], 245) << "the overlay as it is now";
    EXPECT_TRUE(Near(PixelStats::At(captured, 5, 5), Colors::Hex(0xff00ff))) << "the overlay, sharp on top";
    EXPECT_TRUE(Near(PixelStats::At(captured, 5, 95), SKY));
    Color middle = PixelStats::At(captured, 100, 50);
    EXPECT_FALSE(Near(middle, SKY)) << "the box, scaled up";
    renderer->RemoveOverlaySource(&source);
}

// CPU images are uploaded on first use and again only when their version changes.
TEST_F(RenderFixture, OverlayTexturesFollowTheirVersion) {
    if (!Open(100, 100))
        GTEST_SKIP() << "no GL context";
    AddCamera({0, 0, -5}, {0, 0, 0}, SKY);
    RectSource source;
    source.rect = {0, 0, 100, 100};
    source.texture = std::make_shared<Texture2D>();
    // One texel stretched over the whole window with a white tint: whichever pixel is probed shows
    // the texel's own colour.
    source.texture->width = source.texture->height = 1;
    source.texture->rgba = {255, 0, 0, 255};
    renderer->AddOverlaySource(&source);
    EXPECT_TRUE(Near(PixelStats::At(Capture(), 50, 50), Colors::Hex(0xff0000)));
    source.texture->rgba = {0, 255, 0, 255};
    EXPECT_TRUE(Near(PixelStats::At(Capture(), 50, 50), Colors::Hex(0xff0000))) << "same version, same upload";
    source.texture->version++;
    EXPECT_TRUE(Near(PixelStats::At(Capture(), 50, 50), Colors::Hex(0x00ff00)));
}

// F3 shows and hides the frame statistics panel in the top-left corner.
TEST_F(RenderFixture, F3TogglesTheFrameStatistics) {
    if (!Open(320, 200))
        GTEST_SKIP() << "no GL context";
    AddCamera({0, 0, -5}, {0, 0, 0}, Colors::Hex(0xffffff));
    // The key press only enters SDL's queue here. It takes effect in the step that the next
    // panelShown call runs.
    auto press = [] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F3;
        SDL_PushEvent(&e);
    };
    // Draws a new frame on each call. At 320 x 200 the probed corner is about 96 x 20 pixels; the
    // white background has luminance 1, so pixels under 0.7 can only come from the panel, which
    // must fill more than half of it.
    auto panelShown = [this] { return PixelStats::DarkShare(Capture(), 0.7f, 0.0f, 0.0f, 0.3f, 0.1f) > 0.5f; };
    EXPECT_FALSE(panelShown());
    press();
    EXPECT_TRUE(panelShown());
    EXPECT_NE(renderer->StatsOverlay().Text().find("draw calls"), std::string::npos);
    press();
    EXPECT_FALSE(panelShown());
}

// A screenshot is a real PNG of the frame; an unwritable path is reported and the game carries on.
TEST_F(RenderFixture, ScreenshotsAreWrittenAsPng) {
    if (!Open(64, 48))
        GTEST_SKIP() << "no GL context";
    AddCamera({0, 0, -5}, {0, 0, 0}, SKY);
    TempFolder folder; // a name of its own: another checkout may run this test at the same time
    auto path = folder.path / "shot.png";
    // This only files the request; the image is written during the following step, so the result
    // may be asked for only after it.
    renderer->RequestScreenshot(path.string());
    h->Step(1);
    ASSERT_TRUE(renderer->ScreenshotWritten());
    std::ifstream file(path, std::ios::binary);
    // The zero fill makes a short or missing file fail the comparisons below instead of comparing
    // stray memory.
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof(header));
    // Byte 0 of a PNG is a non-text marker, so the letters are at bytes 1 to 3.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header) + 1, 3), "PNG");
    // Width and height are stored with the highest byte first, at offsets 16 and 20: a width of 64
    // reads as 0, 0, 0, 64.
    int width = header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19];
    int height = header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23];
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);

    // The earlier screenshot succeeded, so this also shows that ScreenshotWritten answers for the
    // latest request and does not stay true.
    renderer->RequestScreenshot("/nonexistent-folder/shot.png");
    h->Step(2);
    EXPECT_FALSE(renderer->ScreenshotWritten());
    EXPECT_TRUE(h->log.Contains("Screenshot /nonexistent-folder/shot.png not written: the file cannot be created"));
}

// Failure is reported twice, by the return value and by a log line that carries the path and the
// reason.
TEST(PngFile, AnEmptyImageIsRefusedWithAReason) {
    LogCapture log;
    EXPECT_FALSE(WritePng(Texture2D{}, "/tmp/never.png"));
    EXPECT_TRUE(log.Contains("Screenshot /tmp/never.png not written: the image is empty"));
}

// Without a window the renderer says so once and the frames run on, headless.
TEST(RenderSystemWithoutWindow, ReportsAndKeepsTheGameRunning) {
    Harness h;
    Window closed;
    RenderSystem* renderer = h.engine.AddSystem<RenderSystem>(&closed);
    EXPECT_FALSE(renderer->IsReady());
    // Comparing the whole list also fails on a repeated or additional error.
    EXPECT_EQ(h.log.Errors(),
              std::vector<std::string>{"Renderer: no window with an OpenGL context; running without drawing"});
    renderer->RequestCapture();
    // The counter is static and may not start at 0 here, so the difference is checked.
    auto before = Time::frameCount;
    h.Step(3);
    EXPECT_EQ(renderer->GetCapture(), nullptr);
    EXPECT_EQ(Time::frameCount, before + 3);
}
