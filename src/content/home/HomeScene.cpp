#include "content/home/HomeScene.h"

#include "content/currency/CurrencyLayout.h"
#include "content/home/FreeGemLayout.h"
#include "content/home/HomeHole.h"
#include "content/home/HomeShowcaseLayout.h"
#include "content/home/HomeStyle.h"
#include "content/home/HomeUpgradePanel.h"
#include "content/settings/SettingsDialog.h"
#include "content/shop/ShopLayout.h"
#include "content/sounds/GameAudio.h"
#include "content/templates/MatchTemplates.h"
#include "content/templates/SkinTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/freegems/CountDownFreeGem.h"
#include "screens/home/HoleMainController.h"
#include "screens/home/HomeBackKey.h"
#include "screens/home/HomeCounters.h"
#include "screens/home/HomeShowcase.h"
#include "screens/home/MainHome.h"
#include "screens/loading/LoadingScene.h"
#include "screens/settings/SettingManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/upgrades/UpgradeManager.h"
#include "services/save/DataGame.h"
#include "world/opponents/ScriptablePlayerNameData.h"
#include "world/resources/HoleGameResources.h"

using namespace HomeStyle;

namespace HomeScene {

namespace {

Transform* T(Component* c) {
    return c->GetTransform();
}

void Sun() {
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({52.0f, -35.0f, 0.0f});
    Light* light = sun->AddComponent<Light>();
    light->color = Colors::Hex(0xfff4e0);
    light->intensity = 0.8f;
    light->ambientSky = Colors::Hex(0xb4c6e0);
    light->ambientGround = Colors::Hex(0x8f8a7c);
    light->shadowStrength = 0.55f;
}

// The loader keeps the tables across scenes; whichever scene made it, the home screen's worlds go in.
void Resources() {
    RegisterMatchTemplates(); // the loader also finds the chosen world's obstacle pool
    GameObject* go = GameObject::Create("HoleGameResources");
    auto* loader = go->AddComponent<HoleGameResources>();
    HomeShowcaseLayout::FillLoader(*loader);
    // If a loader from an earlier scene is still the shared instance, only the home models are
    // copied into it; its skin table and names stay as they were. When the new loader is itself
    // the instance, there is nothing to copy.
    if (HoleGameResources* kept = HoleGameResources::instance; kept && kept != loader)
        kept->worldsSkinMainhome = loader->worldsSkinMainhome;
}

// One card of the mode strip.
void ModeCard(Transform* strip, int index, const char* title, const char* line, Vector4 color, float width) {
    RectTransform* card = UiFactory::CreateRect(strip, title, At(AnchorPreset::Left, {width * index, 0}, {width, 140}));
    Image* face = UiFactory::CreatePanel(T(card), "Face", At(AnchorPreset::Stretch, {0, 0}, {-20, -10}), color);
    UiFactory::CreateText(T(face), "Title", title, 64, At(AnchorPreset::Top, {0, -10}, {540, 80}), Vector4{1.0f},
                          TextAnchor::MiddleCenter, true);
    UiFactory::CreateText(T(face), "Line", line, 30, At(AnchorPreset::Bottom, {0, 14}, {570, 44}),
                          Vector4{1.0f, 1.0f, 1.0f, 0.85f});
}

// The arrows share the window's middle line: 480 plus half of 130 is 545. At x = 390 and 120 wide,
// an arrow starts at 330, which leaves 30 units beside the window's edge at 300.
Button* Arrow(Transform* parent, const char* name, SpriteId sprite, float x) {
    Button* button = UiFactory::CreateButton(parent, name, " ", At(AnchorPreset::Bottom, {x, 480}, {120, 130}), BLUE);
    // The icon takes no pointer hits of its own, so a tap on it belongs to the button.
    UiFactory::CreateImage(T(button), "Icon", sprite, At(AnchorPreset::Center, {0, 4}, {70, 70}))->raycastTarget =
        false;
    return button;
}

// The strip of mode cards in a clipped window: the window's pivot sits at its left edge, so that the
// strip rests at local x = 0 on the first card.
RectTransform* Carousel(Transform* parent, MainHome& home) {
    constexpr float W = 600.0f;
    RectTransform* window = UiFactory::CreateRect(parent, "ModeWindow", At(AnchorPreset::Bottom, {0, 480}, {W, 140}));
    window->SetPivot({0.0f, 0.5f});
    window->SetAnchoredPosition({-W * 0.5f, 550.0f}); // between Play (up to 475) and the upgrade cards (from 630)
    window->GetGameObject()->AddComponent<RectMask>();
    RectTransform* strip = UiFactory::CreateRect(T(window), "Content", Fill());
    strip->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    strip->SetPivot({0.0f, 0.5f});
    strip->SetSizeDelta({W, 0.0f}); // one card beyond the window
    strip->SetAnchoredPosition({0.0f, 0.0f});
    ModeCard(T(strip), 0, "SINGLE", "Build a fortress, beat the robot", BLUE, W);
    ModeCard(T(strip), 1, "BATTLE", "Eat the other holes, be the top", RED, W);
    home.btnLeft = Arrow(parent, "BtnLeft", SpriteId::ArrowLeft, -390.0f);
    home.btnRight = Arrow(parent, "BtnRight", SpriteId::ArrowRight, 390.0f);
    return strip;
}

// Builds a hidden message over a dimmed screen and returns the whole layer, not the card, so that
// switching it on or off takes the dimming along. Without the closable flag there is no button,
// and the code that holds the returned object has to hide it.
GameObject* MessagePanel(Transform* canvas, const char* name, const char* title, const char* line, bool closable) {
    GameObject* root = nullptr;
    Image* card = Dialog(canvas, name, title, {860, closable ? 520.0f : 400.0f}, root);
    // The line moves up by 20 when there is a button. In the 520 high card the text box then
    // starts at 260 + 20 - 70 = 210, above the button's top at 50 + 130 = 180.
    UiFactory::CreateText(T(card), "Line", line, 44,
                          At(AnchorPreset::Center, {0, closable ? 20.0f : -20.0f}, {760, 140}));
    if (closable) {
        Button* ok =
            UiFactory::CreateButton(T(card), "BtnOk", "OK", At(AnchorPreset::Bottom, {0, 50}, {360, 130}), GREEN);
        // The listener holds a Ref and tests it on each click, instead of keeping a raw pointer to
        // the panel.
        Ref<GameObject> self(root);
        ok->onClick.AddListener([self] {
            if (GameObject* g = self.Get())
                g->SetActive(false);
        });
    }
    return root;
}

GameObject* QuitDialog(Transform* canvas, HomeBackKey& back) {
    GameObject* root = nullptr;
    Image* card = Dialog(canvas, "QuitDialog", "Quit?", {860, 520}, root);
    UiFactory::CreateText(T(card), "Line", "Leave the game now?", 48, At(AnchorPreset::Center, {0, 20}, {760, 100}));
    Button* yes =
        UiFactory::CreateButton(T(card), "BtnQuit", "Quit", At(AnchorPreset::Bottom, {-200, 50}, {340, 130}), RED);
    Button* no =
        UiFactory::CreateButton(T(card), "BtnStay", "Stay", At(AnchorPreset::Bottom, {200, 50}, {340, 130}), GREEN);
    yes->onClick.AddListener([] { HomeBackKey::Quit(); });
    no->onClick.AddListener([key = Ref<HomeBackKey>(&back)] {
        if (key)
            key->Stay();
    });
    return root;
}

// The loader sits on the canvas, which stays active; its overlay waits hidden until a load starts.
void LoadingOverlay(Transform* canvas) {
    Image* screen =
        UiFactory::CreateImage(canvas, "LoadingScreen", SpriteId::White, Fill(), Vector4{0.10f, 0.13f, 0.24f, 1.0f});
    screen->preserveAspect = false; // the whole window, whatever its shape
    screen->blocksTouches = true;
    UiFactory::CreateImage(T(screen), "Rim", SpriteId::Circle, At(AnchorPreset::Center, {0, 200}, {420, 420}),
                           Vector4{0.25f, 0.50f, 0.91f, 1.0f});
    UiFactory::CreateImage(T(screen), "Opening", SpriteId::Circle, At(AnchorPreset::Center, {0, 200}, {350, 350}),
                           Vector4{0.04f, 0.05f, 0.09f, 1.0f});
    UiFactory::CreateText(T(screen), "Title", "SINKHOLE", 120, At(AnchorPreset::Center, {0, -120}, {1000, 170}), GOLD,
                          TextAnchor::MiddleCenter, true);
    Slider* bar = UiFactory::CreateSlider(T(screen), "LoadingBar", At(AnchorPreset::Bottom, {0, 330}, {760, 56}),
                                          Vector4{0.05f, 0.06f, 0.12f, 1.0f}, GREEN, 0.0f, 100.0f);
    bar->interactable = false;
    Text* text = UiFactory::CreateText(T(screen), "ProgressText", "Loading 0%", 60,
                                       At(AnchorPreset::Bottom, {0, 420}, {700, 90}));
    auto* loader = canvas->GetGameObject()->AddComponent<LoadingScene>();
    loader->loadingScreen = screen->GetGameObject();
    loader->loadingBar = bar;
    loader->progressText = text;
    loader->loadBarRect = bar->GetGameObject()->GetComponent<RectTransform>();
    screen->GetGameObject()->SetActive(false);
}

} // namespace

void Build() {
    // The saved state's keeper: the first start of the game owns item 0 of each shop category.
    GameObject::Create("DataGame")->AddComponent<DataGame>();
    // The game's audio first: the screens below may ask for sounds as they are built.
    GameAudio::Ensure();
    Resources();
    Sun();
    GameObject* world = GameObject::Create("World");
    HoleMainController* hole = HomeHole::Build();

    GameObject* canvas = UiFactory::CreateFittedCanvas("HomeCanvas", Vector2{1080.0f, 1920.0f}, 0);
    Transform* c = canvas->GetTransform();
    auto* home = canvas->AddComponent<MainHome>();
    home->worldTransform = world->GetTransform();
    home->holeMain = hole;
    // What the shop dresses when a skin or a world is chosen: the same holders.
    auto* showcase = world->AddComponent<HomeShowcase>();
    showcase->worldHolder = world->GetTransform();
    showcase->holeSkin = hole->holeSkin;

    using CurrencyLayout::Placement;
    auto* counters = canvas->AddComponent<HomeCounters>();
    counters->coinCounter = CurrencyLayout::Build(
        c, Currency::Coin, Placement{{-30, -40}, {0, -200}, IconRule::HomeCoins, LandingSound::None, false, false});
    counters->gemCounter = CurrencyLayout::Build(
        c, Currency::Gem, Placement{{-30, -150}, {0, -200}, IconRule::Gems, LandingSound::Gem, false, false});

    home->upgradeManager = HomeUpgradePanel::Build(c);

    RectTransform* buttons = UiFactory::CreateRect(c, "GameButtons", Fill());
    home->gameButtons = buttons->GetGameObject();
    Transform* b = T(buttons);
    // The plate holds the whole title, and stays clear of the side buttons.
    Image* ribbon = UiFactory::CreatePanel(b, "TitleRibbon", At(AnchorPreset::Top, {0, -270}, {580, 150}), CARD);
    ribbon->raycastTarget = false;
    UiFactory::CreateText(T(ribbon), "Title", "SINKHOLE", 90, At(AnchorPreset::Stretch, {0, 0}, {-30, 0}), GOLD,
                          TextAnchor::MiddleCenter, true)
        ->raycastTarget = false;
    home->btnNoAds =
        UiFactory::CreateButton(b, "BtnNoAds", "NO ADS", At(AnchorPreset::TopLeft, {30, -250}, {220, 96}), RED);
    home->btnShop =
        UiFactory::CreateButton(b, "BtnShop", "SHOP", At(AnchorPreset::TopLeft, {30, -360}, {220, 96}), PURPLE);
    home->content = Carousel(b, *home);
    auto play =
        UiFactory::CreateLabelledButton(b, "BtnPlay", "PLAY", At(AnchorPreset::Bottom, {0, 285}, {660, 190}), ORANGE);
    home->btnPlay = play.button;
    play.label->fontSize = 100;

    // The strip below Play (170 high) stays free: the ad overlay draws the banner there.

    CountDownFreeGem* freeGem = FreeGemLayout::Build(c);
    // The shop covers the home screen when it slides in; its close button brings the home buttons back.
    auto [shop, shopClose] = ShopLayout::Build(c);
    shopClose->onClick.AddListener([homeRef = Ref<MainHome>(home)] {
        if (homeRef)
            homeRef->OpenShop(false);
    });

    home->panelNoInternet =
        MessagePanel(c, "PanelNoInternet", "No internet", "Check your connection\nand try again.", true);
    home->panelLoadingAds = MessagePanel(c, "PanelLoadingAds", "Video", "Loading the video...", false);
    auto* back = canvas->AddComponent<HomeBackKey>();
    back->quitDialog = QuitDialog(c, *back);
    // The sound button sits with the other side buttons, clear of the banner, and goes with them when
    // the shop covers the screen; its dialog stays on the canvas, above everything else.
    SettingManager* settings = BuildSettingsAccess(c, AnchorPreset::TopLeft, {30.0f, -470.0f}, b).settings;
    // What Esc closes, in drawing order: the upgrade panel (it slides out as for Battle, and comes
    // back when the question to quit is taken back), the shop, the free-gem notices, the panels, the
    // settings.
    Ref<MainHome> homeRef(home);
    Ref<UpgradeManager> upgrades(home->upgradeManager);
    back->layers = {{upgrades ? Ref<GameObject>(upgrades->GetGameObject()) : Ref<GameObject>{},
                     [upgrades] {
                         if (upgrades)
                             upgrades->OpenUpgrade(false);
                     },
                     [upgrades] { return upgrades && upgrades->IsShown(); }},
                    {shop->GetGameObject(),
                     [homeRef] {
                         if (homeRef)
                             homeRef->OpenShop(false);
                     }},
                    {freeGem->panelNoInternet, {}},
                    {freeGem->panelLoadingAds, {}},
                    {home->panelNoInternet, {}},
                    {home->panelLoadingAds, {}},
                    {settings ? settings->dialog : Ref<GameObject>{}, [settingsRef = Ref<SettingManager>(settings)] {
                         if (settingsRef)
                             settingsRef->CloseSetting();
                     }}};
    LoadingOverlay(c);
    GameAudio::AddClickSounds(canvas);
}

// Only stores the recipe under the scene's index and name; nothing is built until the scene
// manager runs it.
void Register() {
    SceneManager::RegisterBuildScene(BUILD_INDEX, NAME, [] { Build(); });
}

} // namespace HomeScene
