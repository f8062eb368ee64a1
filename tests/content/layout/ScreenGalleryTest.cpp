// Offscreen pictures of every screen, upright and on its side, with the real renderer: the home
// screen in both modes with the banner, the shop, the settings, the match HUD in Single and Battle
// with its banners, the half-time and time-out dialogs, the final fight and the result dialogs. They
// land in the build folder as gallery_<screen>_<portrait|landscape>.png, to be looked at; each
// picture must at least differ from a blank screen.
#include "../match/MatchShotFixture.h"
#include "content/services/ServiceScreens.h"
#include "content/worlds/Worlds.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "screens/home/MainHome.h"
#include "screens/results/WinGameBattleController.h"
#include "screens/results/WinGameSingleController.h"
#include "screens/settings/SettingManager.h"
#include "screens/shop/ShopManager.h"
#include "services/ads/LocalAdNetwork.h"

#include <string>

namespace {

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape SHAPES[] = {{"portrait", 540, 960}, {"landscape", 960, 540}};

class Gallery : public MatchShotFixture, public ::testing::WithParamInterface<Shape> {
protected:
    void Shoot(const std::string& screen) {
        Texture2D image = Capture();
        ASSERT_EQ(image.width, GetParam().width);
        float spread = 0.0f, mean = MeanLuma(image, 0, 0, 1, 1);
        for (float y = 0.05f; y < 1.0f; y += 0.1f)
            spread += std::abs(MeanLuma(image, 0.0f, y - 0.05f, 1.0f, y + 0.05f) - mean);
        EXPECT_GT(spread, 1.0f) << screen << ": something is drawn";
        EXPECT_TRUE(WritePng(image, "gallery_" + screen + "_" + GetParam().name + ".png"));
    }
    bool Home() {
        if (!Boot(GetParam().width, GetParam().height))
            return false;
        RegisterContent();
        ServiceScreens::BuildAdOverlay();
        SceneManager::LoadScene(1);
        h->RunFor(1.0f);
        LocalAdNetwork::Instance()->LoadBanner();
        LocalAdNetwork::Instance()->DisplayBanner();
        h->RunFor(0.5f);
        return MainHome::instance.Get() != nullptr;
    }
    bool Match(GameMode mode, float seconds) { return Play(mode, seconds, true, GetParam().width, GetParam().height); }
};

} // namespace

TEST_P(Gallery, HomeShopAndSettings) {
    if (!Home())
        GTEST_SKIP() << "no GL context";
    Shoot("home_single");
    MainHome::instance->btnRight->onClick.Invoke();
    h->RunFor(1.0f);
    Shoot("home_battle");
    MainHome::instance->OpenShop(true);
    h->RunFor(1.0f);
    Shoot("shop");
    MainHome::instance->OpenShop(false);
    h->RunFor(1.0f);
    SettingManager* settings = FindObjectOfType<SettingManager>(true);
    ASSERT_NE(settings, nullptr);
    settings->dialog->SetActive(true);
    h->RunFor(0.5f);
    Shoot("settings");
}

TEST_P(Gallery, SingleMatchWithItsBannersAndTheHalfTimeDialog) {
    if (!Match(GameMode::Single, 4.0f))
        GTEST_SKIP() << "no GL context";
    CanvasManager* hud = CanvasManager::instance.Get();
    hud->PlayTutorBuildFortress(true);
    h->RunFor(0.5f);
    Shoot("match_single");
    hud->PlayAnimRobotComing10s(true);
    hud->PlayAnimRobotComing();
    h->RunFor(0.3f);
    Shoot("match_single_banners");
    hud->OpenHalfTime(true);
    h->RunFor(0.5f);
    Shoot("halftime");
}

TEST_P(Gallery, BattleMatchAndTheTimeOutDialog) {
    if (!Match(GameMode::Battle, 4.0f))
        GTEST_SKIP() << "no GL context";
    Shoot("match_battle");
    CanvasManager::instance->OpenTimeOut(true);
    h->RunFor(0.5f);
    Shoot("timeout");
}

TEST_P(Gallery, ResultDialogs) {
    if (!Match(GameMode::Battle, 3.0f))
        GTEST_SKIP() << "no GL context";
    CanvasManager::instance->OpenWinGame(true);
    h->RunFor(0.6f);
    Shoot("result_battle");
}

// The harbour island with the hole steered to its north and its south shore: land to the beach, the
// sea and the sky beyond.
TEST_P(Gallery, PirateAtItsShores) {
    if (!Boot(GetParam().width, GetParam().height))
        GTEST_SKIP() << "no GL context";
    h->prefs.SetInt("CURRENT_MODE", static_cast<int>(GameMode::Battle));
    h->prefs.SetInt("WORLD", 1);
    RegisterContent();
    {
        BuildScope scope;
        Worlds::BuildLevel(1);
    }
    h->RunFor(1.0f);
    for (float z : {80.0f, -80.0f}) {
        StartAt({0.0f, 0.0f, z}); // out on the sea: the level sets it back on land
        h->RunFor(2.0f);
        Shoot(z > 0 ? "pirate_north" : "pirate_south");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Gallery, ::testing::ValuesIn(SHAPES),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });
