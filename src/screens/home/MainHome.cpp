/*
 * Wires the home screen's buttons and keeps its parts in step with the saved game mode. On start
 * it reads the saved mode, coins and gems, places the card strip, and sets the arrows, world model
 * and upgrade panel to match. An arrow press runs a coroutine that saves the new mode first and
 * then slides the strip. The shop and the upgrade panel both read the mode back from the save, so
 * no copy of it is held here.
 */
#include "screens/home/MainHome.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/home/HomeCounters.h"
#include "screens/loading/LoadingScene.h"
#include "screens/shop/ShopManager.h"
#include "screens/upgrades/UpgradeManager.h"
#include "services/ads/AdManager.h"
#include "services/audio/MusicsManager.h"
#include "services/save/DataGame.h"
#include "services/save/DataManager.h"
#include "world/resources/HoleGameResources.h"

#include <algorithm>
#include <fmt/format.h>

namespace {
// Modes are numbered 0 to MODE_COUNT - 1, and the same number is the card's place in the strip; a
// new mode needs a card as well as a higher count.
constexpr int MODE_COUNT = 2;

const char* ModeName(int mode) {
    return mode == static_cast<int>(GameMode::Battle) ? "Battle" : "Single";
}

void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.Get())
        g->SetActive(shown);
}

// One card of the strip: the strip's width shared among its cards.
float CardWidth(RectTransform& strip) {
    // At least one card is assumed, so an empty strip does not divide by zero. A strip 1600 wide
    // with two cards gives 800.
    int cards = std::max(1, strip.GetTransform()->GetChildCount());
    return strip.GetRect().width / static_cast<float>(cards);
}
} // namespace

void MainHome::Awake() {
    // The first instance keeps the place; a later one leaves it alone, and OnDestroy clears it
    // only for the instance that holds it.
    if (!instance)
        instance = this;
}

void MainHome::OnDestroy() {
    if (instance.Get() == this)
        instance.Reset();
}

void MainHome::Start() {
    if (Button* play = btnPlay.Get())
        play->onClick.AddListener([] {
            // Worlds start two places into the scene numbering: world 0 loads scene 2, world 1
            // loads scene 3.
            if (LoadingScene* loader = LoadingScene::instance.Get())
                loader->LoadScene(DataGame::GetCurrentWorld() + 2);
            else
                Debug::LogError("LoadingScene null!!!");
        });
    // The listeners hold this reference and test it on each click, so a click that comes after the
    // screen is gone does nothing.
    Ref<MainHome> self(this);
    if (Button* left = btnLeft.Get())
        left->onClick.AddListener([self] {
            if (self)
                self->SwitchMode(SnapMode::Left);
        });
    if (Button* right = btnRight.Get())
        right->onClick.AddListener([self] {
            if (self)
                self->SwitchMode(SnapMode::Right);
        });
    // The carousel on the saved mode, one card width per mode.
    if (RectTransform* strip = content.Get()) {
        // Only x moves. With cards 800 wide, mode 0 rests at x 0 and mode 1 at x -800.
        Vector3 p = strip->GetTransform()->GetLocalPosition();
        strip->GetTransform()->SetLocalPosition(
            {-CardWidth(*strip) * static_cast<float>(DataGame::GetMode()), p.y, p.z});
    }
    UpdateArrows();
    if (Button* shop = btnShop.Get())
        shop->onClick.AddListener([self] {
            if (self)
                self->OpenShop(true);
        });
    if (Button* noAds = btnNoAds.Get()) {
        noAds->onClick.AddListener([self] {
            if (self)
                self->BuyNoAds();
        });
        // Bought once, gone for good.
        noAds->GetGameObject()->SetActive(!DataManager::IsNoAds());
    }
    SetCoin(DataGame::GetCurrentCoin());
    SetGem(DataGame::GetCurrentGem());
    SetWorld();
    CheckUpgrade();
    MusicsManager::Get()->PlayBackgroundMusic(true);
    AdManager::Instance()->ToggleBanner(true);
}

void MainHome::OpenGameButtons(bool isOpen) {
    Show(gameButtons, isOpen);
}

void MainHome::OpenShop(bool isOpen) {
    if (ShopManager* shop = ShopManager::instance.Get())
        shop->OpenShop(isOpen);
    // The game buttons give way to the shop and return when it closes. The upgrade panel returns
    // only if the saved mode is Single.
    Show(gameButtons, !isOpen);
    if (UpgradeManager* upgrades = upgradeManager.Get())
        upgrades->OpenUpgrade(!isOpen && DataGame::GetMode() == GameMode::Single);
}

void MainHome::OpenMaps(bool isOpen) {
    Show(maps, isOpen);
}

void MainHome::SetMode(GameMode mode) {
    DataGame::SetMode(mode);
}

void MainHome::SwitchMode(SnapMode mode) {
    // The slide's target is worked out from the strip's position at the start, so a second slide
    // begun midway would come to rest between two cards.
    if (switchModeIE.IsRunning())
        return;
    switchModeIE = StartCoroutine(switchMode(mode));
}

Routine MainHome::switchMode(SnapMode mode) {
    // Without a strip the mode stays as it is and only the upgrade panel is refreshed.
    RectTransform* strip = content.Get();
    if (!strip) {
        CheckUpgrade();
        co_return;
    }
    Transform* t = strip->GetTransform();
    Vector3 target = t->GetLocalPosition();
    float card = CardWidth(*strip);
    // A step needs both room in the strip and a neighbouring mode. With two cards of 800 in a
    // viewport of 800 the size delta is 800: at x 0 the sum is 800 and Right may move, at x -800
    // it is 0 and Right is refused.
    int saved = static_cast<int>(DataGame::GetMode());
    int next = saved;
    // The strip stretches over the viewport and is wider by the cards beyond the first.
    if (mode == SnapMode::Right && t->GetLocalPosition().x + strip->GetSizeDelta().x >= 1.0f &&
        saved < MODE_COUNT - 1) {
        target.x -= card;
        next = saved + 1;
    } else if (mode == SnapMode::Left && -t->GetLocalPosition().x >= 1.0f && saved > 0) {
        target.x += card;
        next = saved - 1;
    }
    // Saved before the slide begins, so CheckUpgrade below already sees the new mode and the panel
    // changes while the cards still move. A refused step leaves target at the current position,
    // and the loop ends without a frame's wait.
    if (next != saved) {
        Debug::Log(fmt::format("Set mode: {}", ModeName(next)));
        DataGame::SetMode(static_cast<GameMode>(next));
    }
    CheckUpgrade();
    while (glm::distance(t->GetLocalPosition(), target) > 1.0f) {
        // Each frame covers a share of what remains, so the slide slows towards its end; the clamp
        // keeps it from overshooting. A share of 0.4 takes 800 left to 480, then 288.
        float share = std::clamp(Time::fixedDeltaTime * SLIDE_RATE, 0.0f, 1.0f);
        t->SetLocalPosition(t->GetLocalPosition() + (target - t->GetLocalPosition()) * share);
        co_await NextFrame{};
    }
    // The loop stops within one unit of the target; landing exactly on it keeps the remainder from
    // adding up over many slides.
    t->SetLocalPosition(target);
    switchModeIE.Reset();
    UpdateArrows();
}

void MainHome::UpdateArrows() {
    // At mode 0 only the right arrow works, at the last mode only the left one.
    int mode = static_cast<int>(DataGame::GetMode());
    if (Button* left = btnLeft.Get())
        left->interactable = mode > 0;
    if (Button* right = btnRight.Get())
        right->interactable = mode < MODE_COUNT - 1;
}

void MainHome::CheckUpgrade() {
    if (UpgradeManager* upgrades = upgradeManager.Get())
        upgrades->OpenUpgrade(DataGame::GetMode() == GameMode::Single);
}

void MainHome::SetWorld() {
    const Prefab* world = HoleGameResources::GetWorldMainHome();
    Transform* parent = worldTransform.Get();
    // With no model to show, or nowhere to put it, the old one stays.
    if (!world || !parent)
        return;
    // Only the first child is removed, so the holder should carry nothing but the world model.
    if (parent->GetChildCount() > 0)
        Object::Destroy(parent->GetChild(0)->GetGameObject());
    Instantiate(world, parent);
}

void MainHome::SetTextCoin(int value) {
    if (HomeCounters* c = HomeCounters::instance.Get())
        c->SetTextCoin(value);
}
void MainHome::SetCoin(int value) {
    if (HomeCounters* c = HomeCounters::instance.Get())
        c->SetCoin(value);
}
void MainHome::SetTextGem(int value) {
    if (HomeCounters* c = HomeCounters::instance.Get())
        c->SetTextGem(value);
}
void MainHome::SetGem(int value) {
    if (HomeCounters* c = HomeCounters::instance.Get())
        c->SetGem(value);
}

void MainHome::OpenNoInternet(bool isOpen) {
    Show(panelNoInternet, isOpen);
}

void MainHome::OpenLoadingAds(bool isOpen) {
    Show(panelLoadingAds, isOpen);
}

RewardedVideo MainHome::Video() const {
    return RewardedVideo{RewardedVideo::Panel(panelNoInternet), RewardedVideo::Panel(panelLoadingAds)};
}

void MainHome::BuyNoAds() {
    // The saved flag is what Start reads to keep the button hidden on later visits.
    DataManager::SetIsNoAds(true);
    if (Button* b = btnNoAds.Get())
        b->GetGameObject()->SetActive(false);
    AdManager::Instance()->ToggleBanner(false);
}
