#include "HomeFixture.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "screens/back/BackKey.h"
#include "screens/home/HomeBackKey.h"
#include "screens/settings/SettingManager.h"
#include "screens/shop/ShopManager.h"
#include "services/save/DataGame.h"
#include "services/save/DataManager.h"

namespace {
using HomeScreen = HomeFixture;

// Runs a carousel slide to its end.
void SlideOver(HomeFixture& f) {
    ASSERT_TRUE(f.StepUntil([&] { return !f.Home()->switchModeIE.IsRunning(); }, 300));
}
} // namespace

TEST_F(HomeScreen, AFreshInstallStartsInSingleWithTheStripAtZeroAndThePanelOpen) {
    OpenHome();
    Settle();
    EXPECT_EQ(DataGame::GetMode(), GameMode::Single);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_FALSE(Home()->btnLeft->interactable);
    EXPECT_TRUE(Home()->btnRight->interactable);
    EXPECT_TRUE(Panel()->IsShown());
    EXPECT_TRUE(Panel()->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(MusicsManager::Get()->Count("BackgroundMusic") >= 1);
}

// The carousel saves the mode at the start of the slide, refuses a second press while it slides,
// and never runs off the strip.
TEST_F(HomeScreen, TheCarouselSavesTheModeSlidesOneCardAndRefusesAPressWhileSliding) {
    OpenHome();
    Settle();
    float card = CardWidth();
    ASSERT_GT(card, 100.0f);
    Home()->btnRight->onClick.Invoke();
    EXPECT_EQ(h.prefs.GetInt("CURRENT_MODE"), 1) << "stored at once";
    EXPECT_TRUE(h.log.Contains("Set mode: Battle"));
    EXPECT_FALSE(Panel()->IsShown()) << "upgrades are for Single only";
    Step(2);
    ASSERT_TRUE(Home()->switchModeIE.IsRunning());
    Home()->SwitchMode(MainHome::SnapMode::Left); // ignored: the strip is still moving
    SlideOver(*this);
    EXPECT_FLOAT_EQ(StripX(), -card);
    EXPECT_EQ(DataGame::GetMode(), GameMode::Battle);
    EXPECT_TRUE(Home()->btnLeft->interactable);
    EXPECT_FALSE(Home()->btnRight->interactable);
    Settle();
    EXPECT_FALSE(Panel()->GetGameObject()->IsActiveSelf()) << "slid out and put away";

    // No room to the right: nothing moves, the panel and arrows are only re-applied.
    Home()->SwitchMode(MainHome::SnapMode::Right);
    SlideOver(*this);
    EXPECT_FLOAT_EQ(StripX(), -card);
    EXPECT_EQ(DataGame::GetMode(), GameMode::Battle);

    // The next visit of the home screen opens on the saved mode.
    SceneManager::LoadScene(1);
    Step(3);
    EXPECT_FLOAT_EQ(StripX(), -card);
    EXPECT_FALSE(Panel()->IsShown());
    Home()->btnLeft->onClick.Invoke();
    SlideOver(*this);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_EQ(DataGame::GetMode(), GameMode::Single);
    EXPECT_TRUE(Panel()->IsShown());
}

TEST_F(HomeScreen, PlayLoadsTheSelectedWorldsLevelAndShowsTheWorldModel) {
    struct Case {
        int world, scene;
    } cases[] = {{0, 2}, {2, 4}};
    for (const Case& c : cases) {
        h.prefs.SetInt("WORLD", c.world);
        loaded.clear();
        OpenHome();
        Transform* worldParent = Home()->worldTransform.Get();
        ASSERT_EQ(worldParent->GetChildCount(), 1) << "the world's home model";
        EXPECT_EQ(worldParent->GetChild(0)->GetGameObject()->name, std::to_string(c.world) + "(Clone)");
        int pressed = frame;
        Home()->btnPlay->onClick.Invoke();
        ASSERT_TRUE(StepUntil([&] { return !loaded.empty() && loaded.back() == c.scene; }, 600)) << c.world;
        EXPECT_GT(frame - pressed, 150) << "behind the loading timeline";
    }
}

TEST_F(HomeScreen, NoAdsSetsTheFlagAndItsButtonStaysGone) {
    OpenHome();
    Step(2);
    EXPECT_TRUE(Shown(Home()->btnNoAds->GetGameObject()));
    Home()->btnNoAds->onClick.Invoke();
    Step(1);
    EXPECT_TRUE(DataManager::IsNoAds());
    EXPECT_EQ(h.prefs.GetInt("IS_NO_ADS"), 1);
    EXPECT_FALSE(Home()->btnNoAds->GetGameObject()->IsActiveSelf());
    // The home screen made again (after a match, or a later start) has nothing left to sell.
    SceneManager::LoadScene(1);
    Step(3);
    EXPECT_FALSE(Home()->btnNoAds->GetGameObject()->IsActiveSelf());
}

// Esc (a phone's back button arrives as Esc) closes the topmost dialog; with none it asks to quit.
TEST_F(HomeScreen, EscClosesTheTopmostDialogAndOnTheBareScreenAsksToQuit) {
    OpenHome();
    Step(2);
    GameObject* quit = Home()->GetComponent<HomeBackKey>()->quitDialog.Get();
    ASSERT_NE(quit, nullptr);
    auto press = [&] {
        Input::Queue(InputEvent::Key(KeyCode::Escape, true));
        Step(1);
        Input::Queue(InputEvent::Key(KeyCode::Escape, false));
        Step(1);
    };
    // The shop, and the settings opened over it: Esc takes them off in turn, top first.
    Home()->OpenShop(true);
    Settle();
    GameObject* shop = ShopManager::instance->GetGameObject();
    GameObject* settings = FindObjectOfType<SettingManager>(true)->dialog.Get();
    settings->SetActive(true);
    press();
    EXPECT_FALSE(settings->IsActiveSelf()) << "the settings first";
    EXPECT_TRUE(shop->IsActiveSelf());
    EXPECT_FALSE(quit->IsActiveSelf());
    press();
    Settle();
    EXPECT_FALSE(shop->IsActiveSelf()) << "then the shop";
    EXPECT_TRUE(Shown(Home()->gameButtons)) << "the home screen is back";
    EXPECT_FALSE(quit->IsActiveSelf());

    Home()->OpenNoInternet(true);
    Home()->OpenLoadingAds(true);
    press();
    EXPECT_FALSE(Shown(Home()->panelLoadingAds)) << "the top one first";
    EXPECT_TRUE(Shown(Home()->panelNoInternet));
    press();
    EXPECT_FALSE(Shown(Home()->panelNoInternet));
    EXPECT_FALSE(quit->IsActiveSelf());
    Settle();
    ASSERT_TRUE(Panel()->IsShown());
    press();
    EXPECT_FALSE(Panel()->IsShown()) << "the Single card's upgrade panel slides out";
    EXPECT_FALSE(quit->IsActiveSelf());
    press(); // still sliding: the press goes on to the bare screen
    EXPECT_TRUE(quit->IsActiveSelf()) << "the bare home screen asks";
    EXPECT_TRUE(BackKey::Press()) << "the one call a pad or a browser makes";
    EXPECT_FALSE(quit->IsActiveSelf());
    Settle();
    EXPECT_TRUE(Panel()->IsShown()) << "the question taken back, the home screen is whole again";
    EXPECT_TRUE(Panel()->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(BackKey::Press());
    EXPECT_FALSE(Panel()->IsShown());
    Settle();
    EXPECT_TRUE(BackKey::Press());
    EXPECT_TRUE(quit->IsActiveSelf());
    press();
    EXPECT_FALSE(quit->IsActiveSelf()) << "a second Esc takes the question back";
    EXPECT_TRUE(Panel()->IsShown());
    Settle();
    press();
    press();
    ASSERT_TRUE(quit->IsActiveSelf());
    quit->GetComponentsInChildren<Button>()[1]->onClick.Invoke(); // Stay
    EXPECT_FALSE(quit->IsActiveSelf());
    EXPECT_TRUE(Panel()->IsShown()) << "Stay brings the panel back too";
    EXPECT_FALSE(h.engine.IsQuitRequested());
    Settle();
    press();
    press();
    quit->GetComponentInChildren<Button>()->onClick.Invoke(); // the first button: Quit
    EXPECT_TRUE(h.engine.IsQuitRequested());

    // While a level loads, Esc does nothing: the load runs to the switch.
    quit->SetActive(false);
    Home()->btnPlay->onClick.Invoke();
    press();
    EXPECT_FALSE(quit->IsActiveSelf());
}

// In Battle there is no upgrade panel to close: back on the bare screen asks at once, and taking
// the question back leaves the panel away.
TEST_F(HomeScreen, EscInBattleAsksAtOnceAndKeepsThePanelAway) {
    DataGame::SetMode(GameMode::Battle);
    OpenHome();
    Settle();
    GameObject* quit = Home()->GetComponent<HomeBackKey>()->quitDialog.Get();
    ASSERT_FALSE(Panel()->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(BackKey::Press());
    EXPECT_TRUE(quit->IsActiveSelf());
    EXPECT_TRUE(BackKey::Press());
    EXPECT_FALSE(quit->IsActiveSelf());
    Settle();
    EXPECT_FALSE(Panel()->IsShown());
    EXPECT_FALSE(Panel()->GetGameObject()->IsActiveSelf());
}

// Every scene that reads the saved state places the DataGame keeper: a first start owns item 0 of
// each shop category, and the keeper is there in every scene, carried over from the first one.
TEST(SavedStateScenes, EverySceneHasTheKeeperAndAFirstStartOwnsItemZero) {
    for (const char* first : {"Loading", "Gameplay", "City"}) {
        Harness h;
        PhysicsWorld::Install(h.engine);
        RegisterContent();
        ASSERT_EQ(h.prefs.GetInt("HOLE_BUY_0"), 0);
        SceneManager::LoadScene(first);
        h.Step(2);
        ASSERT_NE(DataGame::instance, nullptr) << first;
        for (const char* key : {"HOLE_BUY_0", "EFFECT_BUY_0", "WORLD_BUY_0"})
            EXPECT_EQ(h.prefs.GetInt(key), 1) << key << " after " << first;
        // The other scene next: the first keeper goes along with the player.
        DataGame* keeper = DataGame::instance;
        SceneManager::LoadScene(std::string(first) == "City" ? "Gameplay" : "City");
        h.Step(2);
        EXPECT_EQ(DataGame::instance, keeper) << first;
    }
}
