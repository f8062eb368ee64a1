/*
 * Checks how a screen size becomes a canvas scale, and that a canvas refits when the screen
 * changes. Most tests call the scaler directly with plain numbers: MatchForShape picks the side to
 * match, and ScaleFor turns a screen size into a scale. One test runs a whole scene instead,
 * setting the screen size and the match value and then stepping a frame before it reads the
 * canvas.
 */
#include "engine/ui/CanvasScaler.h"

#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

TEST(UiCanvasScaler, WideScreensMatchHeightAndOthersMatchWidth) {
    struct Case {
        Vector2 size;
        float match;
    };
    // The switch sits at a width of twice the height, that ratio included: 2160 x 1080 is exactly
    // 2 and matches height, while 1920 x 1080 is about 1.78 and still matches width.
    const Case cases[] = {
        {{2400, 1080}, 1.0f}, {{1080, 1920}, 0.0f}, {{2160, 1080}, 1.0f}, // exactly twice as wide
        {{1920, 1080}, 0.0f}, {{1080, 2400}, 0.0f}, {{3000, 1000}, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanvasScaler::MatchForShape(c.size), c.match) << c.size.x << " x " << c.size.y;
}

TEST(UiCanvasScaler, TheScaleFollowsTheMatchedSide) {
    CanvasScaler scaler;
    scaler.referenceResolution = {1080, 1920};
    struct Case {
        Vector2 screen;
        float match, scale;
    };
    // A match of 0 uses width over reference width, 1 uses height over reference height: 2400 /
    // 1080 = 2.22 against 1080 / 1920 = 0.5625 for the same screen. Between them the logarithms
    // are blended, so halfway from 2 to 1 is 1.414, not 1.5.
    const Case cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},
        {{720, 1280}, 0.0f, 720.0f / 1080.0f},
        {{2400, 1080}, 1.0f, 0.5625f},
        {{2400, 1080}, 0.0f, 2400.0f / 1080.0f},
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)}, // log-average of 2 and 1
    };
    for (const Case& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-4f) << c.screen.x << " x " << c.screen.y;
    }
}

TEST(UiCanvasScaler, TheCanvasCoversTheScreenAndRefitsWhenItChanges) {
    UiTestScene s(2400, 1080);
    auto* canvas = s.canvas->GetGameObject()->GetComponent<Canvas>();
    auto* scaler = s.canvas->GetGameObject()->GetComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = CanvasScaler::MatchForShape({2400, 1080});
    s.h.Step();
    auto* rt = s.canvas->GetGameObject()->GetComponent<RectTransform>();
    EXPECT_NEAR(canvas->GetScaleFactor(), 0.5625f, 1e-5f);
    // 1080 pixels at a scale of 0.5625 are 1920 canvas units, the full reference height.
    EXPECT_NEAR(rt->GetSize().y, 1920.0f, 1e-2f);
    auto corners = rt->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-2f);
    EXPECT_NEAR(corners[2].x, 2400.0f, 1e-2f);
    EXPECT_NEAR(corners[2].y, 1080.0f, 1e-2f);

    // An element pinned to the top-right corner stays there when the window changes.
    RectTransform* badge = UiFactory::CreateRect(s.canvas, "Badge", {AnchorPreset::TopRight, {0, 0}, {100, 100}});
    Screen::width = 1080;
    Screen::height = 1920;
    scaler->matchWidthOrHeight = CanvasScaler::MatchForShape({1080, 1920});
    s.h.Step();
    EXPECT_NEAR(canvas->GetScaleFactor(), 1.0f, 1e-5f);
    EXPECT_NEAR(badge->GetWorldCorners()[2].x, 1080.0f, 1e-2f);
    EXPECT_NEAR(badge->GetWorldCorners()[2].y, 1920.0f, 1e-2f);
}

// FitReference keeps the whole reference inside the screen: the shorter side for its shape decides.
TEST(UiCanvasScaler, FitReferenceKeepsTheWholeReferenceOnEveryShape) {
    CanvasScaler scaler;
    scaler.referenceResolution = {1080, 1920};
    scaler.uiScaleMode = CanvasScaler::ScaleMode::FitReference;
    scaler.matchWidthOrHeight = 0.0f; // not read in this mode
    for (Vector2 screen : {Vector2{360, 640}, Vector2{720, 1280}, Vector2{1080, 2400}, Vector2{1080, 2000},
                           Vector2{1000, 560}, Vector2{1920, 1080}, Vector2{1280, 1280}}) {
        // The smaller of the two ratios wins. For 1920 x 1080 they are 1.78 and 0.5625, so the
        // canvas becomes about 3413 x 1920: the height meets the reference and the width has room
        // to spare.
        float scale = scaler.ScaleFor(screen);
        Vector2 canvas = screen / scale;
        EXPECT_GE(canvas.x, 1080.0f - 0.01f) << screen.x << " x " << screen.y;
        EXPECT_GE(canvas.y, 1920.0f - 0.01f) << screen.x << " x " << screen.y;
        EXPECT_TRUE(std::abs(canvas.x - 1080.0f) < 0.01f || std::abs(canvas.y - 1920.0f) < 0.01f)
            << "one side of the reference meets the screen's edge";
    }
}
