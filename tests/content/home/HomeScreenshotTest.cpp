// Offscreen pictures of the screens around the match with the real renderer: scene 0 with its bar,
// the home screen in Single with the upgrade panel and in Battle without it, in portrait and in
// landscape, and the loading overlay. The pictures land in the build folder (start_loading.png,
// home_single.png, home_battle.png, home_landscape.png, home_loading.png).
#include "HomeFixture.h"
#include "engine/render/PngFile.h"
#include "screens/loading/LoadingManager.h"
#include "support/ImageDiff.h"
#include "support/ShotWindow.h"

#include <memory>

namespace {

// The spread of brightness inside a rectangle (fractions of the picture, y from the top): a plain
// area has none, drawn things have a lot.
float Spread(const Texture2D& image, float x0, float y0, float x1, float y1) {
    double sum = 0, sq = 0;
    int n = 0;
    for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); y++)
        for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width); x++, n++) {
            float l = Luma(image, x, y);
            sum += l;
            sq += l * l;
        }
    if (n == 0)
        return 0.0f;
    double mean = sum / n;
    return static_cast<float>(std::sqrt(std::max(0.0, sq / n - mean * mean)));
}

// The window lives in a base listed before the fixture, so it outlives the fixture's harness.
struct ShotBase {
    ShotWindow shot;
};

class HomeShot : public ShotBase, public HomeFixture {
public:
    bool Open(int width, int height) { return shot.Open(h.engine, width, height); }
    Texture2D Capture() { return shot.Capture(); }
};

} // namespace

TEST_F(HomeShot, SceneZeroWithItsBar) {
    if (!Open(540, 960))
        GTEST_SKIP() << "no GL context";
    SceneManager::LoadScene(0);
    Step(50);
    Texture2D shot = Capture();
    ASSERT_EQ(shot.width, 540);
    EXPECT_TRUE(WritePng(shot, "start_loading.png"));
    EXPECT_GT(Spread(shot, 0.2f, 0.78f, 0.8f, 0.86f), 10.0f) << "the bar and its percentage";
    EXPECT_GT(Spread(shot, 0.2f, 0.45f, 0.8f, 0.6f), 10.0f) << "the title";
}

TEST_F(HomeShot, HomeInSingleWithThePanelAndInBattleWithout) {
    if (!Open(540, 960))
        GTEST_SKIP() << "no GL context";
    h.prefs.SetInt("COIN", 260);
    OpenHome();
    Settle();
    Texture2D single = Capture();
    EXPECT_TRUE(WritePng(single, "home_single.png"));
    // The panel's cards stand between the hole and the carousel.
    EXPECT_GT(Spread(single, 0.05f, 0.50f, 0.95f, 0.62f), 8.0f) << "the upgrade cards";
    EXPECT_GT(Spread(single, 0.3f, 0.25f, 0.7f, 0.45f), 8.0f) << "the world and the hole in the middle";
    EXPECT_GT(Spread(single, 0.6f, 0.0f, 1.0f, 0.08f), 8.0f) << "the counters at the top";
    EXPECT_GT(Spread(single, 0.25f, 0.78f, 0.75f, 0.86f), 8.0f) << "Play at the bottom";
    Home()->btnRight->onClick.Invoke();
    Step(60);
    Texture2D battle = Capture();
    EXPECT_TRUE(WritePng(battle, "home_battle.png"));
    // The cards are gone: their light faces no longer stand where they stood.
    EXPECT_GT(Difference(single, battle, 0.05f, 0.47f, 0.95f, 0.67f), 20.0f) << "no upgrade panel in Battle";
    EXPECT_LT(Difference(single, battle, 0.3f, 0.25f, 0.7f, 0.42f), 5.0f) << "the same world and hole above it";
}

TEST_F(HomeShot, HomeInLandscapeAndTheLoadingOverlay) {
    if (!Open(960, 540))
        GTEST_SKIP() << "no GL context";
    OpenHome();
    Settle();
    Texture2D wide = Capture();
    EXPECT_TRUE(WritePng(wide, "home_landscape.png"));
    EXPECT_GT(Spread(wide, 0.35f, 0.8f, 0.65f, 0.95f), 8.0f) << "Play at the bottom";
    Home()->btnPlay->onClick.Invoke();
    Step(70);
    Texture2D loading = Capture();
    EXPECT_TRUE(WritePng(loading, "home_loading.png"));
    EXPECT_LT(Spread(loading, 0.0f, 0.0f, 0.2f, 0.3f), 3.0f) << "the overlay covers the screen";
}
