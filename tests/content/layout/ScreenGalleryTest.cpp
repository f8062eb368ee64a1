// Offscreen pictures of every screen, upright and on its side, with the real renderer: the home
// screen in both modes with the banner, the shop, the settings, the match HUD in Single and Battle
// with its banners, the pause, half-time and time-out dialogs, the final fight and the result dialogs. They
// land in the build folder as gallery_<screen>_<portrait|landscape>_<size>.png, to be looked at; each
// picture must at least differ from a blank screen.
#include "../match/MatchShotFixture.h"
#include "bossfight/robot/RobotController.h"
#include "content/services/ServiceScreens.h"
#include "content/worlds/Worlds.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "screens/back/BackKey.h"
#include "screens/home/MainHome.h"
#include "screens/results/WinGameBattleController.h"
#include "screens/results/WinGameSingleController.h"
#include "screens/settings/SettingManager.h"
#include "screens/shop/ShopManager.h"
#include "services/ads/LocalAdNetwork.h"

#include <ostream>
#include <string>

namespace {

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape SHAPES[] = {{"portrait_360x640", 360, 640},
                            {"portrait_720x1280", 720, 1280},
                            {"portrait_1080x1920", 1080, 1920},
                            {"landscape_1280x720", 1280, 720},
                            {"landscape_1920x1080", 1920, 1080}};
// A failing case names its shape ("portrait 540x960"), not the bytes of the struct.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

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
    static bool Shown(const Ref<GameObject>& go) { return go && go->IsActiveInHierarchy(); }
    // The clock run on to half time, and the dialog waiting there as for a player who has not yet
    // chosen (the autopilot would answer it at once).
    void ReachHalfTime() {
        if (Autopilot* pilot = FindObjectOfType<Autopilot>())
            Object::Destroy(pilot->GetGameObject());
        h->Step(1); // gone before the clock reaches half time
        GameManager* gm = GameManager::instance.Get();
        gm->ContinuePlaying(gm->GetTime() / 2 + 1);
        CanvasManager* hud = CanvasManager::instance.Get();
        ASSERT_TRUE(h->RunUntil([&] { return Shown(hud->dialogs.dialogHalfTime); }, 5.0f));
        h->RunFor(0.5f);
        ASSERT_TRUE(Shown(hud->dialogs.dialogHalfTime));
    }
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
    Texture2D banners = Capture();
    Shoot("match_single_banners");
    ReachHalfTime();
    Shoot("halftime");
    EXPECT_LT(MeanLuma(Capture(), 0, 0, 1, 1), MeanLuma(banners, 0, 0, 1, 1)) << "the dialog dims the match";
}

TEST_P(Gallery, BattleMatchAndTheTimeOutDialog) {
    if (!Match(GameMode::Battle, 4.0f))
        GTEST_SKIP() << "no GL context";
    Texture2D match = Capture();
    Shoot("match_battle");
    ASSERT_TRUE(BackKey::Press()) << "back in play pauses";
    h->RunFor(0.3f);
    Shoot("pause");
    ASSERT_TRUE(BackKey::Press()) << "and back again resumes";
    ReachHalfTime();
    CanvasManager* hud = CanvasManager::instance.Get();
    hud->dialogs.btnHalfTimeCancel->onClick.Invoke();
    GameManager::instance->ContinuePlaying(1); // on to the last second
    ASSERT_TRUE(h->RunUntil([&] { return Shown(hud->dialogs.dialogTimeOut); }, 5.0f));
    h->RunFor(0.5f);
    ASSERT_TRUE(Shown(hud->dialogs.dialogTimeOut)) << "still waiting for the player";
    Shoot("timeout");
    EXPECT_LT(MeanLuma(Capture(), 0, 0, 1, 1), MeanLuma(match, 0, 0, 1, 1)) << "the dialog dims the match";
}

// The final fight on the test arena: the weapon buttons with the fight's banner, waiting for a press.
TEST_P(Gallery, FinalFight) {
    if (!Match(GameMode::Single, 1.6f))
        GTEST_SKIP() << "no GL context";
    GameManager* gm = GameManager::instance.Get();
    gm->isHalfTime = true;
    gm->isNoticeRobot1 = gm->isNoticeRobot2 = true;
    gm->ContinuePlaying(gm->robotTime + 1);
    ASSERT_TRUE(h->RunUntil([&] { return gm->isRobot && gm->isMove; }, 30.0f));
    gm->robot->curHealth = gm->robot->GetMaxHealth() / 10.0f;
    ASSERT_TRUE(h->RunUntil(
        [&] { return CanvasManager::instance->weapons.buttonsFightRobot->IsActiveSelf() && Time::timeScale == 0.0f; },
        30.0f));
    Shoot("final_fight");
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
