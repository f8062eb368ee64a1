#include "content/home/HomeScene.h"

#include "content/currency/CurrencyLayout.h"
#include "content/home/FreeGemLayout.h"
#include "content/home/HomeShowcaseLayout.h"
#include "content/settings/SettingsDialog.h"
#include "content/shop/ShopLayout.h"
#include "content/sounds/GameAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/home/HomeCounters.h"
#include "screens/shop/ShopManager.h"
#include "services/audio/MusicsManager.h"
#include "services/save/DataGame.h"

namespace HomeScene {

namespace {

const Vector4 SELECTED{0.20f, 0.72f, 0.33f, 1.0f};
const Vector4 IDLE{0.45f, 0.48f, 0.55f, 1.0f};

// Shows which mode is saved: the chosen button lit, the other grey.
void ShowMode(Button* single, Button* battle) {
    bool isSingle = DataGame::GetMode() == GameMode::Single;
    if (auto* g = single->GetComponent<Image>())
        g->color = isSingle ? SELECTED : IDLE;
    if (auto* g = battle->GetComponent<Image>())
        g->color = isSingle ? IDLE : SELECTED;
}

} // namespace

void Build() {
    // The saved state's keeper: the first start of the game owns item 0 of each shop category.
    GameObject::Create("DataGame")->AddComponent<DataGame>();
    // The game's audio first: the screens below may ask for sounds as they are built.
    GameAudio::Ensure()->PlayBackgroundMusic(true);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>()->backgroundColor = Colors::Hex(0x2b3a67);

    GameObject* canvas = UiFactory::CreateCanvas("HomeCanvas", Vector2{1080.0f, 1920.0f}, 0.0f, 0);
    Transform* c = canvas->GetTransform();
    using CurrencyLayout::Placement;
    auto* counters = canvas->AddComponent<HomeCounters>();
    counters->coinCounter = CurrencyLayout::Build(
        c, Currency::Coin, Placement{{-30, -40}, {0, -200}, IconRule::HomeCoins, LandingSound::None, false, false});
    counters->gemCounter = CurrencyLayout::Build(
        c, Currency::Gem, Placement{{-30, -150}, {0, -200}, IconRule::Gems, LandingSound::Gem, false, false});
    UiFactory::CreateText(c, "Title", "SINKHOLE", 140, UiPlace{AnchorPreset::Top, {0, -360}, {1000, 200}},
                          Vector4{1.0f, 0.84f, 0.25f, 1.0f}, TextAnchor::MiddleCenter, true);
    UiFactory::CreateText(c, "ModeLabel", "Mode", 56, UiPlace{AnchorPreset::Center, {0, 230}, {600, 90}});
    Button* single =
        UiFactory::CreateButton(c, "BtnSingle", "Single", UiPlace{AnchorPreset::Center, {-230, 100}, {420, 150}}, IDLE);
    Button* battle =
        UiFactory::CreateButton(c, "BtnBattle", "Battle", UiPlace{AnchorPreset::Center, {230, 100}, {420, 150}}, IDLE);
    Ref<Button> singleRef(single), battleRef(battle);
    single->onClick.AddListener([singleRef, battleRef] {
        DataGame::SetMode(GameMode::Single);
        if (singleRef && battleRef)
            ShowMode(singleRef.Get(), battleRef.Get());
    });
    battle->onClick.AddListener([singleRef, battleRef] {
        DataGame::SetMode(GameMode::Battle);
        if (singleRef && battleRef)
            ShowMode(singleRef.Get(), battleRef.Get());
    });
    ShowMode(single, battle);
    Button* play = UiFactory::CreateButton(c, "BtnPlay", "Play", UiPlace{AnchorPreset::Bottom, {0, 420}, {640, 220}},
                                           Vector4{0.96f, 0.56f, 0.12f, 1.0f});
    play->onClick.AddListener([] { SceneManager::LoadScene(DataGame::GetCurrentWorld() + 2); });
    Button* shop = UiFactory::CreateButton(c, "BtnShop", "Shop", UiPlace{AnchorPreset::Bottom, {0, 190}, {420, 150}},
                                           Vector4{0.26f, 0.6f, 0.95f, 1.0f});
    shop->onClick.AddListener([] { ShopManager::Open(); });
    FreeGemLayout::Build(c);
    HomeShowcaseLayout::Build();
    BuildSettingsAccess(c, AnchorPreset::BottomLeft, {30.0f, 60.0f});
    // Last, so that it covers the rest of the home screen when it slides in.
    ShopLayout::Build(c);
    GameAudio::AddClickSounds(canvas);
}

void Register() {
    SceneManager::RegisterBuildScene(BUILD_INDEX, NAME, [] { Build(); });
}

} // namespace HomeScene
