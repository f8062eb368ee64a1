// Offscreen screenshots of what the worlds, the shop and the free gems add: a match in progress on
// each new world, each world's home model, each shop tab (and its items popping in) and the free-gem
// button in its three states.
// The pictures land in the build folder.
#include "MatchShotFixture.h"
#include "content/home/HomeScene.h"
#include "content/worlds/Worlds.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "screens/freegems/CountDownFreeGem.h"
#include "screens/shop/ShopManager.h"

#include <fmt/format.h>

namespace {

class WorldShot : public MatchShotFixture {
protected:
    void TearDown() override {
        WallClock::Set(std::nullopt);
        MatchShotFixture::TearDown();
    }
    bool Home(int world, float settle = 1.0f) {
        if (!Boot())
            return false;
        WallClock::Set(WallClock::TimePoint{std::chrono::hours(24 * 20500 + 9)});
        h->prefs.SetInt("WORLD", world);
        h->prefs.SetInt("COIN", 450);
        h->prefs.SetInt("GEM", 30);
        {
            BuildScope scope;
            HomeScene::Build();
        }
        h->RunFor(settle);
        return true;
    }
    Texture2D Shot(const std::string& file) {
        Texture2D image = Capture();
        EXPECT_TRUE(WritePng(image, file));
        return image;
    }
};

} // namespace

TEST_F(WorldShot, AMatchInProgressOnEachNewWorld) {
    // The City has its own match pictures; these are the two other worlds.
    std::vector<Texture2D> shots;
    for (int world = 1; world < Worlds::COUNT; world++) {
        if (!Boot())
            GTEST_SKIP() << "no GL context";
        h->prefs.SetInt("CURRENT_MODE", static_cast<int>(world == 1 ? GameMode::Battle : GameMode::Single));
        h->prefs.SetInt("WORLD", world);
        {
            BuildScope scope;
            Worlds::BuildLevel(world);
            GameObject::Create("Autopilot")->AddComponent<Autopilot>();
        }
        h->RunFor(5.0f);
        EXPECT_TRUE(GameManager::instance->isPlay) << world;
        shots.push_back(Shot(fmt::format("match_{}.png", Worlds::Key(world))));
        h.reset();
        shot.Close();
    }
    // The field (below the HUD's top strip) looks different on each.
    EXPECT_GT(Difference(shots[0], shots[1], 0.0f, 0.2f, 1.0f, 1.0f), 12.0f);
}

TEST_F(WorldShot, EachWorldsHomeModel) {
    std::vector<Texture2D> shots;
    for (int world = 0; world < Worlds::COUNT; world++) {
        if (!Home(world))
            GTEST_SKIP() << "no GL context";
        shots.push_back(Shot(fmt::format("home_world_{}.png", Worlds::Key(world))));
        h.reset();
        shot.Close();
    }
    // The model stands in the upper middle of the screen, above the upgrade panel.
    EXPECT_GT(Difference(shots[0], shots[1], 0.1f, 0.15f, 0.9f, 0.45f), 10.0f);
    EXPECT_GT(Difference(shots[1], shots[2], 0.1f, 0.15f, 0.9f, 0.45f), 10.0f);
}

TEST_F(WorldShot, EachShopTab) {
    if (!Home(0))
        GTEST_SKIP() << "no GL context";
    ShopManager::Open();
    h->RunFor(0.5f);
    Texture2D holes = Shot("shop_holes.png");
    ShopManager::instance->btnEffect->onClick.Invoke();
    h->RunFor(0.2f);
    Texture2D effects = Shot("shop_effects.png");
    ShopManager::instance->btnWorld->onClick.Invoke();
    h->RunFor(0.2f);
    Texture2D worlds = Shot("shop_worlds.png");
    // Twelve items fill the hole page's rows; the other two tabs hold one row of three.
    EXPECT_GT(Difference(holes, effects, 0.05f, 0.45f, 0.95f, 0.85f), 10.0f);
    EXPECT_GT(Difference(effects, worlds, 0.05f, 0.15f, 0.95f, 0.40f), 2.0f);
}

TEST_F(WorldShot, TheShopItemsPopInOneAfterTheOther) {
    if (!Home(0, 0.05f))
        GTEST_SKIP() << "no GL context";
    ShopManager::Open();
    h->RunFor(0.35f);
    Texture2D popping = Shot("shop_popping.png");
    h->RunFor(1.0f);
    Texture2D settled = Shot("shop_settled.png");
    // Mid-pop the first row of cards has landed at its full size while the last row is still small.
    float firstRow = Difference(popping, settled, 0.05f, 0.2f, 0.95f, 0.36f);
    float lastRow = Difference(popping, settled, 0.05f, 0.74f, 0.95f, 0.88f);
    EXPECT_LT(firstRow, 1.0f);
    EXPECT_GT(lastRow, 10.0f);
}

TEST_F(WorldShot, TheFreeGemButtonInItsThreeStates) {
    if (!Home(0))
        GTEST_SKIP() << "no GL context";
    CountDownFreeGem* gems = CountDownFreeGem::instance.Get();
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->timerText->text, "Free gems");
    Texture2D free = Shot("freegem_claimable.png");
    gems->btnFreeGem->onClick.Invoke();
    h->RunFor(1.0f);
    WallClock::Advance(std::chrono::seconds(200));
    h->Step(2);
    EXPECT_EQ(gems->timerText->text, "00:11:40");
    Texture2D resting = Shot("freegem_recovering.png");
    h->prefs.SetInt("FREE_GEM", 0);
    h->Step(2);
    EXPECT_EQ(gems->timerText->text, "Reset tomorrow");
    Texture2D used = Shot("freegem_used_up.png");
    // The button's corner of the screen changes with each state.
    EXPECT_GT(Difference(free, resting, 0.0f, 0.01f, 0.35f, 0.1f), 1.0f);
    EXPECT_GT(Difference(resting, used, 0.0f, 0.01f, 0.35f, 0.1f), 1.0f);
}
