#include "engine/render/WindowFit.h"

#include <gtest/gtest.h>

// The first window: the largest 9:16 portrait size inside the display's usable area, never above
// the game's own 720 x 1280.
TEST(WindowFit, TheLargestPortraitSizeThatFitsTheUsableArea) {
    struct Case {
        int usableW, usableH, width, height;
    } cases[] = {
        {1920, 1040, 585, 1040}, // a 1080-pixel desktop less its task bar: the height decides
        {1280, 984, 553, 984},   // the 1024-pixel-high desktop of a laptop
        {2560, 1400, 720, 1280}, // room to spare: the game's own size
        {500, 2000, 499, 888},   // a narrow strip: the width decides
        {0, 0, 720, 1280},       // the display did not say
    };
    for (const Case& c : cases) {
        WindowSize s = FitPortrait(c.usableW, c.usableH);
        EXPECT_EQ(s.width, c.width) << c.usableW << "x" << c.usableH;
        EXPECT_EQ(s.height, c.height) << c.usableW << "x" << c.usableH;
        EXPECT_LE(s.width, c.usableW > 0 ? c.usableW : 720);
        EXPECT_LE(s.height, c.usableH > 0 ? c.usableH : 1280);
    }
}
