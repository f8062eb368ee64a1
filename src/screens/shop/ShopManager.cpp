/*
 * Builds the shop's items from prefabs and tables, switches between its tabs and slides the panel
 * in and out. Awake creates and fills the items; after that a tab button leads to ShowTab, which
 * redraws locks, the chosen item and the prices from the saved state. _shopType is shared:
 * ItemChoose and CheckBuy act on the tab it names, so it must be set before they run. An item's id
 * is its position in its list, and the same number selects its table row and its saved purchase.
 */
#include "screens/shop/ShopManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/shop/ItemShop.h"
#include "screens/shop/ScriptableShopData.h"
#include "services/save/DataGame.h"

namespace {
constexpr Vector4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// Unset references are skipped, so a view or item may leave out some of these objects.
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.Get())
        g->SetActive(on);
}

// A nonzero saved value means owned. The return after the switch covers a value outside the enum,
// as in the two functions below.
bool Owned(ShopManager::ShopType tab, int id) {
    switch (tab) {
    case ShopManager::ShopType::Hole:
        return DataGame::GetHoleBuy(id) != 0;
    case ShopManager::ShopType::Effect:
        return DataGame::GetEffectBuy(id) != 0;
    case ShopManager::ShopType::World:
        return DataGame::GetWorldBuy(id) != 0;
    }
    return false;
}

int Chosen(ShopManager::ShopType tab) {
    switch (tab) {
    case ShopManager::ShopType::Hole:
        return DataGame::GetCurrentHole();
    case ShopManager::ShopType::Effect:
        return DataGame::GetCurrentEffect();
    case ShopManager::ShopType::World:
        return DataGame::GetCurrentWorld();
    }
    return 0;
}

int Count(ShopManager::ShopType tab) {
    switch (tab) {
    case ShopManager::ShopType::Hole:
        return ShopManager::MAX_HOLE;
    case ShopManager::ShopType::Effect:
        return ShopManager::MAX_EFFECT;
    case ShopManager::ShopType::World:
        return ShopManager::MAX_WORLD;
    }
    return 0;
}
} // namespace

void ShopManager::Awake() {
    instance = this;
    Ref<ShopManager> self(this);
    // The listener holds a Ref and tests it on each click instead of keeping a bare this, so a
    // click after the shop is gone does nothing.
    auto wire = [self](const Ref<Button>& b, void (ShopManager::*action)()) {
        if (Button* button = b.Get())
            button->onClick.AddListener([self, action] {
                if (self)
                    (self.Get()->*action)();
            });
    };
    wire(btnHole, &ShopManager::OpenShopHole);
    wire(btnEffect, &ShopManager::OpenShopEffect);
    wire(btnWorld, &ShopManager::OpenShopWorld);
    InitItems();
}

void ShopManager::Start() {
    // OpenShop only toggles the object and does not touch the alpha, so the alpha for later
    // openings is set here, once the shop is hidden.
    GetGameObject()->SetActive(false);
    if (auto* group = GetComponent<CanvasGroup>())
        group->alpha = 1.0f;
}

void ShopManager::OnDestroy() {
    // Another shop may have put itself in instance in its own Awake; only the current holder
    // clears it.
    if (instance.Get() == this)
        instance.Reset();
}

void ShopManager::Open() {
    if (ShopManager* shop = instance.Get())
        shop->OpenShop(true);
    else
        Debug::LogError("Shop null!!!");
}

void ShopManager::OpenShop(bool isOpen) {
    Transform* panel = panelShop.Get();
    bool active = GetGameObject()->IsActiveSelf();
    if (isOpen && !active) {
        // The panel is shifted by SLIDE before the object is activated, so it does not show at its
        // resting place first. From x 0 it jumps to 1200, then glides back to 0 in 0.2 seconds.
        if (panel)
            panel->SetLocalPosition(panel->GetLocalPosition() + Vector3{SLIDE, 0.0f, 0.0f});
        GetGameObject()->SetActive(true);
        if (panel)
            Tween::LocalMoveX(panel, 0.0f, SLIDE_SECONDS);
        OpenShopHole();
    } else if (!isOpen && active && !sliding) {
        if (!panel) {
            GetGameObject()->SetActive(false);
            return;
        }
        // Blocks a second close while the panel is leaving. Two completions would each subtract
        // SLIDE and leave the panel at -1200.
        sliding = true;
        Ref<ShopManager> self(this);
        Tween::LocalMoveX(panel, SLIDE, SLIDE_SECONDS).OnComplete([self] {
            if (!self)
                return;
            self->sliding = false;
            // Hide first, then move the panel from 1200 back to 0 unseen. Without this reset the
            // next opening would start from 2400.
            self->GetGameObject()->SetActive(false);
            if (Transform* p = self->panelShop.Get())
                p->SetLocalPosition(p->GetLocalPosition() - Vector3{SLIDE, 0.0f, 0.0f});
        });
    }
}

void ShopManager::InitItems() {
    // One loop serves all tabs, each capped by its own limit: 12 holes, 3 effects, 3 worlds. A
    // limit raised above MAX_ITEM would be cut off at MAX_ITEM.
    for (int i = 0; i < MAX_ITEM; i++) {
        if (i < MAX_HOLE && itemHole && itemHoleList)
            Instantiate(itemHole, itemHoleList.Get());
        if (i < MAX_EFFECT && itemEffect && itemEffectList)
            Instantiate(itemEffect, itemEffectList.Get());
        if (i < MAX_WORLD && itemWorld && itemWorldList)
            Instantiate(itemWorld, itemWorldList.Get());
    }
    // The holes must be filled before their tab opens, because ShowTab reads each item's currency
    // to decide on the lock button. The other tabs can follow, as nothing shows them yet.
    InitShopHole();
    OpenShopHole();
    InitShopEffect();
    InitShopWorld();
}

// Expects the children to be in place already and matches child i with table row i. A child beyond
// the last row gets the table's defaults, and each lookup for it logs an error.
void ShopManager::InitShop(Transform* list, const ScriptableShopData* table) {
    if (!list || !table) {
        Debug::LogError("Shop list or table null!!!");
        return;
    }
    for (int i = 0; i < list->GetChildCount(); i++) {
        ItemShop* item = list->GetChild(i)->GetGameObject()->GetComponent<ItemShop>();
        if (!item)
            continue;
        item->id = i;
        item->SetTextName(table->GetName(i));
        Currency currency = table->GetCurrency(i);
        item->SetCurrency(currency);
        // Gem and coin prices go to separate fields and labels. An item with Currency::None gets
        // neither.
        if (currency == Currency::Gem) {
            item->SetGemPrice(table->GetPrice(i));
            item->SetTextGemPrice();
        } else if (currency == Currency::Coin) {
            item->SetPrice(table->GetPrice(i));
            item->SetTextPrice();
        }
        if (const Sprite* sprite = table->GetItemIcon(i))
            item->SetIcon(sprite);
        if (Image* image = item->icon.Get())
            image->color = table->GetIconColor(i);
        if (auto* appear = item->GetComponent<TweenAnimation>()) {
            // Item 0 starts at once and item 4 waits 0.2 seconds.
            appear->delay = APPEAR_STAGGER * static_cast<float>(i);
            appear->CreateTween();
            appear->Play();
        }
    }
}

void ShopManager::InitShopHole() {
    InitShop(itemHoleList.Get(), holeDatas);
}
void ShopManager::InitShopEffect() {
    InitShop(itemEffectList.Get(), effectDatas);
}
void ShopManager::InitShopWorld() {
    InitShop(itemWorldList.Get(), worldDatas);
}

// Runs on every tab change and rebuilds what the player sees from the save, so purchases made
// since the last visit show up.
void ShopManager::ShowTab(ShopType tab) {
    Show(holeView, tab == ShopType::Hole);
    Show(holeChoose, tab == ShopType::Hole);
    Show(effectView, tab == ShopType::Effect);
    Show(effectChoose, tab == ShopType::Effect);
    Show(worldView, tab == ShopType::World);
    Show(worldChoose, tab == ShopType::World);
    if (Text* t = textHole.Get())
        t->color = tab == ShopType::Hole ? WHITE : BLUE;
    if (Text* t = textEffect.Get())
        t->color = tab == ShopType::Effect ? WHITE : BLUE;
    if (Text* t = textWorld.Get())
        t->color = tab == ShopType::World ? WHITE : BLUE;
    // Must come before ItemChoose and CheckBuy, which read it to find their items.
    _shopType = tab;
    for (int id = 0; id < Count(tab); id++) {
        ItemShop* item = Item(tab, id);
        if (!item)
            continue;
        if (Owned(tab, id)) {
            Show(item->btnLock, false);
            Show(item->lockedItem, false);
        } else {
            // Only an item that is not sold shows the lock button. An unowned coin or gem item
            // hides it but still shows lockedItem.
            Show(item->btnLock, item->currency == Currency::None);
            Show(item->lockedItem, true);
        }
    }
    int chosen = Chosen(tab);
    ItemChoose(chosen);
    if (ItemShop* item = Item(tab, chosen))
        item->SetFinalChoose();
    CheckBuy();
}

void ShopManager::OpenShopHole() {
    ShowTab(ShopType::Hole);
}
void ShopManager::OpenShopEffect() {
    ShowTab(ShopType::Effect);
}
void ShopManager::OpenShopWorld() {
    ShowTab(ShopType::World);
}

// Resets the whole tab before marking one item, because a reset afterwards would undo the mark. An
// id without an item leaves no tick on.
void ShopManager::ItemChoose(int id) {
    for (ItemShop* item : Items(_shopType)) {
        item->InitItem();
        if (GameObject* tick = item->tick.Get())
            tick->SetActive(false);
    }
    if (ItemShop* item = Item(_shopType, id))
        item->SetFinalChoose();
}

void ShopManager::CheckBuy() {
    for (ItemShop* item : Items(_shopType))
        item->CheckPrice();
}

// Collects the items afresh from the list's children on each call, in child order, so the raw
// pointers should not be kept beyond the life of those children.
std::vector<ItemShop*> ShopManager::Items(ShopType tab) const {
    Transform* list = tab == ShopType::Hole     ? itemHoleList.Get()
                      : tab == ShopType::Effect ? itemEffectList.Get()
                                                : itemWorldList.Get();
    std::vector<ItemShop*> out;
    if (!list)
        return out;
    for (int i = 0; i < list->GetChildCount(); i++)
        if (ItemShop* item = list->GetChild(i)->GetGameObject()->GetComponent<ItemShop>())
            out.push_back(item);
    return out;
}

ItemShop* ShopManager::Item(ShopType tab, int id) const {
    std::vector<ItemShop*> items = Items(tab);
    // Indexes the items found, not the children, so it agrees with item->id as long as each child
    // of the list carries an ItemShop.
    return id >= 0 && id < static_cast<int>(items.size()) ? items[id] : nullptr;
}
