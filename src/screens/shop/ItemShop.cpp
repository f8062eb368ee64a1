/*
 * Takes one shop item from locked or for sale to owned and chosen, and keeps its buttons in step.
 * A buy click checks currency, ownership and balance, pays through HomeCounters, records the
 * ownership and then goes on to SetItem, which saves the choice, refreshes the home scene and the
 * shop, and ticks the item. InitItem copies the shop's current tab into _itemType, and that field
 * decides which saved category the ownership and choice calls touch. SetCurrency shows a buy
 * button without looking at ownership, so InitItem has to follow it for an item already owned.
 */
#include "screens/shop/ItemShop.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/home/HoleMainController.h"
#include "screens/home/HomeCounters.h"
#include "screens/home/HomeShowcase.h"
#include "screens/home/MainHome.h"
#include "screens/shop/ShopManager.h"
#include "services/ads/AdManager.h"
#include "services/audio/MusicsManager.h"
#include "services/save/Balance.h"
#include "services/save/DataGame.h"
#include "world/resources/HoleGameResources.h"

#include <fmt/format.h>

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.Get())
        g->SetActive(on);
}
void ShowButton(const Ref<Button>& b, bool on) {
    if (Button* button = b.Get())
        button->GetGameObject()->SetActive(on);
}
void Enable(const Ref<Button>& b, bool on) {
    if (Button* button = b.Get())
        button->interactable = on;
}
} // namespace

void ItemShop::Awake() {
    // The listeners hold a Ref instead of the bare pointer and test it on each click, so a button
    // that outlives the item calls nothing.
    Ref<ItemShop> self(this);
    auto wire = [self](const Ref<Button>& b, void (ItemShop::*action)()) {
        if (Button* button = b.Get())
            button->onClick.AddListener([self, action] {
                if (self)
                    (self.Get()->*action)();
            });
    };
    wire(btnChoose, &ItemShop::SetItem);
    wire(btnBuy, &ItemShop::BuyItem);
    wire(btnBuyGem, &ItemShop::BuyItemGem);
}

// Ids are counted per category: hole 2 and effect 2 are separate records, so _itemType must be
// right before this is asked. Only the value 1, which MarkOwned writes, counts as owned.
bool ItemShop::IsOwned() const {
    switch (_itemType) {
    case ItemType::Hole:
        return DataGame::GetHoleBuy(id) == 1;
    case ItemType::Effect:
        return DataGame::GetEffectBuy(id) == 1;
    case ItemType::World:
        return DataGame::GetWorldBuy(id) == 1;
    }
    // Reached only when _itemType holds a number outside the three enumerators; such an item
    // counts as not owned.
    return false;
}

void ItemShop::SetItem() {
    // The locked overlay keeps the choose button from being pressed; a call from elsewhere must not
    // choose what the player does not own either.
    if (!IsOwned()) {
        Debug::LogError(
            fmt::format("Item {} of tab {} is not owned and cannot be chosen!!!", id, static_cast<int>(_itemType)));
        return;
    }
    // Asked for after the ownership test, so a refused call shows no ad. Both buy methods lead
    // here too, so a purchase also passes this point.
    AdManager::Instance()->ShowInterstitial("ItemShop");
    ShopManager* shop = ShopManager::instance.Get();
    switch (_itemType) {
    case ItemType::Hole:
        // Saved first, because the InitSkin calls below take the hole read back from DataGame.
        DataGame::SetCurrentHole(id);
        if (HomeShowcase* home = HomeShowcase::instance.Get())
            home->InitSkin(DataGame::GetCurrentHole());
        if (HoleMainController* hole = HoleMainController::instance.Get())
            hole->InitSkin(DataGame::GetCurrentHole());
        if (shop)
            shop->ItemChoose(id);
        InitItem();
        break;
    case ItemType::Effect:
        DataGame::SetCurrentEffect(id);
        if (shop)
            shop->ItemChoose(id);
        InitItem();
        break;
    case ItemType::World:
        DataGame::SetCurrentWorld(id);
        if (shop)
            shop->ItemChoose(id);
        InitItem();
        if (HomeShowcase* home = HomeShowcase::instance.Get())
            home->SetWorld();
        if (MainHome* home = MainHome::instance.Get())
            home->SetWorld();
        // Runs after SetCurrentWorld, so the new world is already the saved one when the obstacles
        // are set up.
        HoleGameResources::InitObstacles();
        break;
    }
    SetFinalChoose();
    if (shop)
        shop->CheckBuy();
}

void ItemShop::MarkOwned() {
    switch (_itemType) {
    case ItemType::Hole:
        DataGame::SetHoleBuy(id, 1);
        break;
    case ItemType::Effect:
        DataGame::SetEffectBuy(id, 1);
        break;
    case ItemType::World:
        DataGame::SetWorldBuy(id, 1);
        break;
    }
}

void ItemShop::Purchased() {
    MusicsManager::Get()->PlayPurchased();
}

// Ownership is recorded before SetItem, which refuses an item that is not owned, and the payment
// goes first so that the refresh inside SetItem comes after it. Without home counters nothing is
// paid or given.
void ItemShop::BuyItem() {
    HomeCounters* home = HomeCounters::instance.Get();
    int after = 0;
    // The buy button is only usable while the balance covers the price; a call that comes anyway
    // must neither overdraw nor give the item away.
    if (currency != Currency::Coin || IsOwned() || !home ||
        !Balance::AfterPrice(DataGame::GetCurrentCoin(), price, after)) {
        Debug::LogWarning(fmt::format("Item {} cannot be bought with {} coins!!!", id, DataGame::GetCurrentCoin()));
        return;
    }
    home->SetCoin(after);
    MarkOwned();
    ShowButton(btnBuy, false);
    SetItem();
    Purchased();
}

// Follows the steps of BuyItem with the gem balance and gemPrice. The tests run left to right, so
// the balance is only compared for a gem item not yet owned, and `after` is used only when they
// all pass.
void ItemShop::BuyItemGem() {
    HomeCounters* home = HomeCounters::instance.Get();
    int after = 0;
    if (currency != Currency::Gem || IsOwned() || !home ||
        !Balance::AfterPrice(DataGame::GetCurrentGem(), gemPrice, after)) {
        Debug::LogWarning(fmt::format("Item {} cannot be bought with {} gems!!!", id, DataGame::GetCurrentGem()));
        return;
    }
    home->SetGem(after);
    MarkOwned();
    // The same id is looked up in all three categories, but only the one _itemType names was just
    // set; the other two lines report different items.
    Debug::LogDebug(fmt::format("Hole {} is {}", id, DataGame::GetHoleBuy(id)));
    Debug::LogDebug(fmt::format("Effect {} is {}", id, DataGame::GetEffectBuy(id)));
    Debug::LogDebug(fmt::format("World {} is {}", id, DataGame::GetWorldBuy(id)));
    ShowButton(btnBuyGem, false);
    SetItem();
    Purchased();
}

void ItemShop::InitItem() {
    // The cast relies on ShopType and ItemType using the same numbers: 0 hole, 1 effect, 2 world.
    // Without a shop the item keeps the type it had.
    if (ShopManager* shop = ShopManager::instance.Get())
        _itemType = static_cast<ItemType>(shop->_shopType);
    // An item not owned keeps its buttons and lock as they were, so what SetCurrency chose stays
    // visible.
    if (IsOwned()) {
        ShowButton(btnBuy, false);
        ShowButton(btnBuyGem, false);
        Show(btnLock, false);
    }
    CheckPrice();
}

void ItemShop::SetFinalChoose() {
    ShowButton(btnBuy, false);
    ShowButton(btnBuyGem, false);
    if (GameObject* locked = lockedItem.Get(); locked && locked->IsActiveSelf())
        locked->SetActive(false);
    Show(tick, true);
}

// Touches only the button of the item's own currency, and neither for an item without one. With
// 300 coins a price of 300 enables the button and 301 disables it.
void ItemShop::CheckPrice() {
    if (currency == Currency::Gem)
        Enable(btnBuyGem, DataGame::GetCurrentGem() >= gemPrice);
    else if (currency == Currency::Coin)
        Enable(btnBuy, DataGame::GetCurrentCoin() >= price);
}

// Shows one buy button for coins or gems, and for None the lock instead. The lock is not hidden
// again here; InitItem does that once the item is owned.
void ItemShop::SetCurrency(Currency value) {
    currency = value;
    ShowButton(btnBuy, value == Currency::Coin);
    ShowButton(btnBuyGem, value == Currency::Gem);
    if (value == Currency::None)
        Show(btnLock, true);
}

void ItemShop::SetPrice(int value) {
    price = value;
}
void ItemShop::SetTextPrice() {
    if (Text* t = textPrice.Get())
        t->text = fmt::format(PRICE_FORMAT, price);
}
void ItemShop::SetGemPrice(int value) {
    gemPrice = value;
}
void ItemShop::SetTextGemPrice() {
    if (Text* t = textGemPrice.Get())
        t->text = fmt::format(GEM_PRICE_FORMAT, gemPrice);
}
void ItemShop::SetTextName(const std::string& value) {
    if (Text* t = txtName.Get())
        t->text = value;
}
void ItemShop::SetIcon(const Sprite* sprite) {
    if (Image* i = icon.Get())
        i->sprite = sprite;
}
// Hides the tick whichever value is passed; SetFinalChoose is what shows it.
void ItemShop::SetItemChoose(bool) {
    Show(tick, false);
}
