/*
 * Checks how a drawing quality is chosen and that the choice reaches the screen. The first two
 * tests call RenderQuality's functions directly, for the renderer's name, the two presets and the
 * level names. The last one forces each level on a live renderer through the fixture and looks at
 * the captured frame.
 */
#include "engine/render/RenderQuality.h"
#include "PixelStats.h"
#include "RenderFixture.h"

#include <gtest/gtest.h>

// The renderer's name tells a software rasteriser from a GPU.
TEST(RenderQualityChoice, SoftwareRenderersAreKnownByName) {
    struct Case {
        const char* renderer;
        bool software;
    };
    for (const Case& c :
         {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true}, Case{"Google SwiftShader", true},
          Case{"Mesa OffScreen / Software Rasterizer", true}, Case{"Mali-G78", false}, Case{"Adreno (TM) 660", false},
          Case{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false}, Case{"", false}}) {
        SCOPED_TRACE(c.renderer);
        EXPECT_EQ(RenderQuality::IsSoftwareRenderer(c.renderer), c.software);
    }
    // The presets are mostly compared with each other or with a limit, so their values can be
    // tuned as long as software stays the cheaper one and full keeps a scale of exactly 1.
    RenderQuality software = RenderQuality::For(true), full = RenderQuality::For(false);
    EXPECT_EQ(software.msaaSamples, 0);
    EXPECT_LT(software.sceneScale, 1.0f);
    EXPECT_LT(software.stillShadowSize, full.stillShadowSize);
    EXPECT_GT(full.msaaSamples, 0);
    EXPECT_EQ(full.sceneScale, 1.0f);
}

TEST(RenderQualityChoice, LevelsReadFromTheirNamesOnly) {
    EXPECT_EQ(RenderQuality::ParseLevel("auto"), RenderQuality::Level::Auto);
    EXPECT_EQ(RenderQuality::ParseLevel("software"), RenderQuality::Level::Software);
    EXPECT_EQ(RenderQuality::ParseLevel("full"), RenderQuality::Level::Full);
    // "Full" and "software " differ from valid names only by case or a trailing space: matching is
    // exact, and a miss comes back without a value instead of as a default level.
    for (const char* bad : {"", "Full", "high", "software "})
        EXPECT_FALSE(RenderQuality::ParseLevel(bad)) << bad;
}

// Forcing a quality on a live renderer takes effect on the next frame: full smooths edges and draws the
// scene at the frame's size, software does neither.
TEST_F(RenderFixture, AForcedQualityIsDrawnWith) {
    if (!Open(160, 120))
        GTEST_SKIP() << "no GL context";
    AddCamera({0, 0, -6}, {0, 0, 0}, Colors::Hex(0x202020));
    AddBox({0, 0, 0}, {2, 2, 2}, Colors::Hex(0xff0000));
    // Both levels run on the same renderer and scene, so the second pass also covers switching
    // while running.
    for (RenderQuality::Level level : {RenderQuality::Level::Full, RenderQuality::Level::Software}) {
        SCOPED_TRACE(RenderQuality::LevelName(level));
        renderer->SetQuality(level);
        const Texture2D& image = Capture();
        // The captured frame keeps the window's width even when the scene is drawn at a reduced
        // scale.
        EXPECT_EQ(image.width, 160);
        EXPECT_EQ(renderer->Quality().msaaSamples > 0, level == RenderQuality::Level::Full);
        Color centre = PixelStats::Mean(image, 0.45f, 0.45f, 0.55f, 0.55f);
        // The background is grey, with red equal to green, so a missing box would give a
        // difference of 0. No sun is added, so the channels are compared and not a fixed
        // brightness.
        EXPECT_GT(centre.x, centre.y + 0.2f) << "the box is drawn either way";
    }
}
