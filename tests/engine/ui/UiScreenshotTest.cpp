/*
 * Draws the sample screen with the real renderer in a hidden window and checks colours at chosen
 * points of the captured picture. Pointer events first bring the button and joystick into their
 * held states, then one frame is rendered and read back. The checks compare brightness and channel
 * differences, not exact colours, so small rendering differences don't matter. Without a window
 * the test is skipped.
 */
#include "SampleScreen.h"
#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEventPump.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {
// Returns the channels as 0..1. The point must lie inside the image, as nothing clamps it. With a
// height of 960, y = 20 reads row 939.
Vector4 Pixel(const Texture2D& image, Vector2 screen) {
    // The capture's top row comes first; the UI counts from the bottom.
    int x = static_cast<int>(screen.x), y = image.height - 1 - static_cast<int>(screen.y);
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return Vector4{p[0], p[1], p[2], p[3]} / 255.0f;
}
float Brightness(Vector4 c) {
    return (c.x + c.y + c.z) / 3.0f;
}
// within is a fraction of the element's rectangle counted from its lower left: {0.5, 0.5} is the
// centre, {0.1, 0.5} a spot near the left edge, clear of a centred label.
Vector2 ScreenPoint(const Component* c, Vector2 within = {0.5f, 0.5f}) {
    Rect r = c->GetComponent<RectTransform>()->GetScreenRect();
    return r.Min() + r.Size() * within;
}
} // namespace

// The real renderer, offscreen: a dialog with a rich text, icons, a slider, buttons in their three
// looks and the joystick held by a second finger. The picture is kept as ui_sample_screen.png.
TEST(UiScreenshot, ASampleScreenDrawsEveryKindOfElement) {
    // Declared before the scene so that it is destroyed after it: the engine's systems hold a
    // pointer to this window.
    Window window;
    Window::Options options;
    options.width = 540;
    options.height = 960;
    options.hidden = true;
    options.resizable = false;
    // Same size as the window, so a UI position and a captured pixel share their coordinates.
    UiTestScene s(540, 960);
    if (!window.Open(options))
        GTEST_SKIP() << "no GL context";
    s.h.engine.AddSystem<WindowEventPump>(&window);
    auto* renderer = s.h.engine.AddSystem<RenderSystem>(&window);
    renderer->present = false;
    ASSERT_TRUE(renderer->IsReady());
    renderer->AddOverlaySource(s.ui);

    SampleScreen screen = SampleScreen::Build(s.canvas);
    FloatingJoystick* joystick = UiFactory::CreateJoystick(s.canvas);
    // Pointer 0 is never released, so the button is still held when the frame is drawn. The
    // joystick uses pointer 1 to be held at the same time.
    s.Press(ScreenPoint(screen.pressed), 0);
    const Vector2 stick{130, 170};
    s.Press(stick, 1);
    s.Drag(stick + Vector2{36, 30}, 1);
    // If the states were not reached, the colour checks further down would mean nothing, so these
    // stop the test.
    ASSERT_EQ(screen.pressed->CurrentLook(), SelectableLook::Pressed);
    ASSERT_EQ(screen.disabled->CurrentLook(), SelectableLook::Disabled);
    ASSERT_TRUE(joystick->IsHeld());

    std::string path = (std::filesystem::current_path() / "ui_sample_screen.png").string();
    // Both requests must come before the single Step, which renders the frame that serves them.
    renderer->RequestScreenshot(path);
    renderer->RequestCapture();
    s.h.Step();
    ASSERT_TRUE(renderer->ScreenshotWritten());
    ASSERT_NE(renderer->GetCapture(), nullptr);
    const Texture2D& image = *renderer->GetCapture();
    ASSERT_EQ(image.width, 540);

    Vector4 backdrop = Pixel(image, {520, 20});
    // Climbs from the button to its parent, the dialog, and samples near its lower left corner,
    // where no child element lies.
    Vector4 dialog = Pixel(
        image, ScreenPoint(screen.normal->GetTransform()->GetParent()->GetGameObject()->GetComponent<RectTransform>(),
                           {0.06f, 0.08f}));
    Vector4 claim = Pixel(image, ScreenPoint(screen.normal, {0.12f, 0.5f}));
    Vector4 pressed = Pixel(image, ScreenPoint(screen.pressed, {0.1f, 0.5f}));
    Vector4 locked = Pixel(image, ScreenPoint(screen.disabled, {0.1f, 0.5f}));
    // Measured from where the finger went down, not from where it was dragged.
    Vector4 ring = Pixel(image, stick - Vector2{50, 0});
    EXPECT_GT(Brightness(dialog), 0.9f) << "the cream dialog";
    EXPECT_LT(Brightness(backdrop), 0.25f) << "the dark backdrop";
    EXPECT_GT(claim.y, claim.x + 0.2f) << "the green button";
    EXPECT_GT(pressed.z, pressed.x + 0.2f) << "the blue button, pressed";
    // Unpressed, 0x3A8DDE averages (58 + 141 + 222) / 3 / 255, just above 0.55.
    EXPECT_LT(Brightness(pressed), 0.55f) << "pressed is darker than its blue";
    // At full strength 0xFF8A1F has red ahead of blue by (255 - 31) / 255, about 0.88.
    EXPECT_LT(locked.x - locked.z, 0.5f) << "the disabled orange is washed out";
    EXPECT_GT(Brightness(ring), Brightness(backdrop) + 0.05f) << "the joystick shows where the finger is";
}
