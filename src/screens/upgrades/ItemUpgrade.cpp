/*
 * Runs one upgrade of the home panel: shows its level, price and buttons, and grants a level for
 * coins or for a finished video. InitItem must come before UpdateItem, since it sets the type that
 * picks the saved factor and the level limit, and collects the pips. UpdateItem then brings in
 * level, factor and price and derives isMax and the button states from them. Both ways of buying
 * meet in GrantLevel, which changes the saved level and asks UpgradeManager to update the items
 * instead of touching `level` itself.
 */
#include "screens/upgrades/ItemUpgrade.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ads/RewardedVideo.h"
#include "screens/home/HoleMainController.h"
#include "screens/home/HomeCounters.h"
#include "screens/home/MainHome.h"
#include "screens/upgrades/TutorialUpgrade.h"
#include "screens/upgrades/UpgradeManager.h"
#include "services/audio/MusicsManager.h"
#include "services/save/Balance.h"
#include "services/save/DataGame.h"
#include "world/pools/PoolingObject.h"

#include <fmt/format.h>

namespace {
void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.Get())
        g->SetActive(shown);
}

// The first free effect of a hole-model pool, shown.
void PlayEffect(Ref<PoolingObject> HoleMainController::*pool) {
    // The pool is picked by pointer to member, so callers need no hole model at hand. A missing
    // hole, a missing pool or no pooled object just means no effect; the upgrade itself goes on.
    HoleMainController* hole = HoleMainController::instance.Get();
    PoolingObject* p = hole ? (hole->*pool).Get() : nullptr;
    if (GameObject* effect = p ? p->GetPooledObject() : nullptr)
        effect->SetActive(true);
}
} // namespace

void ItemUpgrade::Awake() {
    // The listeners test this Ref at each click, so a button that outlives the item does nothing.
    Ref<ItemUpgrade> self(this);
    if (Button* b = btnBuy.Get())
        b->onClick.AddListener([self] {
            if (self)
                self->BuyItem();
        });
    if (Button* b = btnBuyAds.Get())
        b->onClick.AddListener([self] {
            if (self)
                self->BuyItemAds();
        });
}

void ItemUpgrade::OnDestroy() {}

void ItemUpgrade::InitItem(const UpgradeData* data) {
    // Without data the item keeps its former name, type and pips.
    if (!data)
        return;
    upgradeName = data->name;
    upgradeType = data->upgradeType;
    SetTextName(upgradeName);
    SetIcon(data->icon);
    InitItemLevel();
}

void ItemUpgrade::InitItemLevel() {
    // Cleared first, so that calling InitItem again does not list the pips twice. Without a parent
    // the list stays empty and no level is drawn.
    upgradeLevels.clear();
    Transform* parent = upgradeLevelParent.Get();
    if (!parent)
        return;
    for (int i = 0; i < parent->GetChildCount(); i++) {
        Transform* pip = parent->GetChild(i);
        Image* image = pip->GetChildCount() > 0 ? pip->GetChild(0)->GetGameObject()->GetComponent<Image>() : nullptr;
        // A child without a pip image still adds an empty entry, which keeps entry i matched to
        // child i; UpdateItem skips the empty ones.
        upgradeLevels.emplace_back(image);
    }
}

void ItemUpgrade::UpdateItem(int newLevel, float newFactor, int newPrice) {
    // Set before the rest, because SizeUp, the pips and CheckLevel below read the member. With
    // level 3 the pips 0, 1 and 2 are shown and the others hidden.
    SetLevel(newLevel);
    factor = newFactor;
    // Only the factor of this item's own type is saved; a size upgrade also resizes the hole model
    // on the home screen if there is one.
    switch (upgradeType) {
    case UpgradeType::FortressPower:
        DataGame::SetPowerFactor(factor);
        break;
    case UpgradeType::Speed:
        DataGame::SetSpeedFactor(factor);
        break;
    case UpgradeType::SizeUp:
        DataGame::SetSizeUpFactor(factor);
        if (HoleMainController* hole = HoleMainController::instance.Get())
            hole->SizeUp(level);
        break;
    }
    SetPrice(newPrice);
    SetTextPrice();
    // The pips show the level; a level beyond the pips fills them all.
    for (size_t i = 0; i < upgradeLevels.size(); i++)
        if (Image* pip = upgradeLevels[i].Get())
            pip->GetGameObject()->SetActive(static_cast<int>(i) < level);
    // Has to run before CheckPrice, whose CanBuy reads the isMax worked out here.
    CheckLevel();
    CheckPrice();
}

// Level 2 of an upgrade named Speed reads "Speed + 2", while level 0 shows the bare name.
void ItemUpgrade::SetLevel(int value) {
    level = value;
    SetTextName(level <= 0 ? upgradeName : fmt::format("{} + {}", upgradeName, level));
}

void ItemUpgrade::SetPrice(int value) {
    price = value;
}

void ItemUpgrade::SetTextPrice() {
    if (Text* t = textPrice.Get())
        t->text = fmt::format("<sprite=0> {}", price);
}

void ItemUpgrade::SetTextName(const std::string& name) {
    if (Text* t = txtName.Get())
        t->text = name;
}

void ItemUpgrade::SetIcon(const Sprite* sprite) {
    // A null sprite leaves the current picture in place.
    if (Image* i = icon.Get(); i && sprite)
        i->sprite = sprite;
}

int ItemUpgrade::MaxLevel() const {
    switch (upgradeType) {
    case UpgradeType::SizeUp:
        return DataGame::MAX_SIZE_UPGRADE;
    case UpgradeType::Speed:
        return DataGame::MAX_SPEED_UPGRADE;
    case UpgradeType::FortressPower:
        return DataGame::MAX_POWER_UPGRADE;
    }
    // A type outside the enumerators gets limit 0, so CheckLevel counts it as full from level 0 on
    // and nothing is sold.
    return 0;
}

void ItemUpgrade::CheckLevel() {
    // A saved level above the limit counts as full too.
    isMax = level >= MaxLevel();
    Show(maxLevelPanel, isMax);
    // Takes away the "+ level" that SetLevel has just written, so this must run after it.
    if (isMax)
        SetTextName(upgradeName);
}

void ItemUpgrade::CheckPrice() {
    // The two buttons take turns: with 100 coins a price of 100 shows the coin button and 101
    // shows the video button. At the maximum level a button is still shown, but CanBuy keeps the
    // coin one from being pressed.
    bool short_ = DataGame::GetCurrentCoin() < price;
    if (Button* ads = btnBuyAds.Get())
        ads->GetGameObject()->SetActive(short_);
    if (Button* buy = btnBuy.Get()) {
        buy->GetGameObject()->SetActive(!short_);
        buy->interactable = CanBuy();
    }
}

bool ItemUpgrade::CanBuy() const {
    // A negative price would be covered by a zero balance, so it is ruled out separately.
    return !isMax && price >= 0 && DataGame::GetCurrentCoin() >= price;
}

// Takes no payment and tests no limit; the callers must have done both. The level is saved before
// the panel updates, so the update can already see it.
void ItemUpgrade::GrantLevel() {
    switch (upgradeType) {
    case UpgradeType::SizeUp:
        DataGame::SetSizeUp(-1);
        PlayEffect(&HoleMainController::poolHealth);
        break;
    case UpgradeType::Speed:
        DataGame::SetSpeed(-1);
        PlayEffect(&HoleMainController::poolUpgrade);
        break;
    case UpgradeType::FortressPower:
        DataGame::SetPower(-1);
        PlayEffect(&HoleMainController::poolHealth);
        break;
    }
    if (UpgradeManager* panel = UpgradeManager::instance.Get())
        panel->UpdateItems();
}

void ItemUpgrade::BuyItem() {
    // The buttons already follow these rules; a purchase still never overdraws or passes the limit.
    int after = 0;
    if (isMax || !Balance::AfterPrice(DataGame::GetCurrentCoin(), price, after)) {
        Debug::LogWarning(fmt::format("Upgrade {} refused: price {}, balance {}, level {}", upgradeName, price,
                                      DataGame::GetCurrentCoin(), level));
        return;
    }
    // Looked up before anything changes, so without counters no coins are taken and no level is
    // given.
    HomeCounters* counters = HomeCounters::instance.Get();
    if (!counters) {
        Debug::LogError("Home counters null!!!");
        return;
    }
    counters->SetCoin(after);
    GrantLevel();
    // The tutorial is optional and moves on only after a coin purchase; a level from a video does
    // not advance it.
    if (tutorial)
        tutorial->NextUpgrade();
    MusicsManager::Get()->PlayUpgrade(true);
}

void ItemUpgrade::BuyItemAds() {
    MainHome* home = MainHome::instance.Get();
    // The result may arrive after the panel is gone, so the callback holds a Ref and tests it, and
    // reads isMax at that moment instead of when the button was pressed. A result other than
    // Finished grants nothing.
    Ref<ItemUpgrade> self(this);
    (home ? home->Video() : RewardedVideo{}).Show(PLACEMENT, [self](ShowResult result) {
        // A level at its limit is not granted twice, even for a video.
        if (result == ShowResult::Finished && self && !self->isMax) {
            self->GrantLevel();
            MusicsManager::Get()->PlayUpgrade(true);
        }
    });
}
