#include "content/shop/ShopLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/shop/ItemShop.h"
#include "screens/shop/ScriptableShopData.h"
#include "screens/shop/ShopManager.h"

namespace ShopLayout {

namespace {

constexpr Vector4 PANEL{0.16f, 0.21f, 0.38f, 0.98f};
constexpr Vector4 CARD{0.95f, 0.95f, 0.98f, 1.0f};
constexpr Vector4 DARK{0.18f, 0.2f, 0.28f, 1.0f};
constexpr Vector4 GREEN{0.26f, 0.77f, 0.39f, 1.0f};
constexpr Vector4 PURPLE{0.55f, 0.36f, 0.92f, 1.0f};
constexpr Vector4 TAB{0.1f, 0.14f, 0.28f, 1.0f};
constexpr Vector2 CELL{300.0f, 310.0f};
constexpr int COLUMNS = 3;
constexpr float CELL_GAP = 30.0f;
constexpr float GRID_WIDTH = COLUMNS * CELL.x + (COLUMNS - 1) * CELL_GAP;
constexpr float PANEL_WIDTH = GRID_WIDTH + 80.0f;
// The panel leaves the top of the screen to the coin and gem counters and the free-gem button, so the
// balance stays in sight while shopping, and the bottom to the home screen's banner strip (170 high).
constexpr float PANEL_TOP = 270.0f;
constexpr float PANEL_FOOT = 190.0f;
// The items' window: under the title and the tabs, down to the panel's foot.
constexpr float PAGE_TOP = 320.0f;
constexpr float PAGE_FOOT = 20.0f;
// The card's pop-in: from a small card up to its full size, overshooting a little.
constexpr Vector3 POP_FROM{0.3f, 0.3f, 1.0f};
constexpr float POP_SECONDS = 0.3f;

// One item card: picture, name, the choose button under the locked overlay, the buy buttons and marks.
void BuildItem(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    // Pivot in the middle (the grid places the card by it), so the card pops out of its own centre.
    rt->Place(AnchorPreset::Center, Vector2{0.0f}, CELL);
    Transform* t = root.GetTransform();
    auto* item = root.AddComponent<ItemShop>();
    // Played by the shop when it fills the tab, each item a little later than the one before.
    auto* appear = root.AddComponent<TweenAnimation>();
    appear->animationType = TweenAnimationType::Scale;
    appear->endValue = POP_FROM;
    appear->isFrom = true;
    appear->duration = POP_SECONDS;
    appear->ease = Ease::OutBack;
    appear->autoPlay = false;
    Button* choose = UiFactory::CreateButton(t, "BtnChoose", "", UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}}, CARD);
    item->btnChoose = choose;
    item->icon = UiFactory::CreateImage(t, "Icon", SpriteId::Circle, UiPlace{AnchorPreset::Top, {0, -20}, {140, 140}});
    item->icon->raycastTarget = false;
    item->txtName = UiFactory::CreateText(t, "Name", "", 40, UiPlace{AnchorPreset::Top, {0, -162}, {280, 56}}, DARK,
                                          TextAnchor::MiddleCenter, true);
    item->txtName->raycastTarget = false;
    // The overlay covers the choose button, so an item that is not owned cannot be chosen.
    Image* locked =
        UiFactory::CreatePanel(t, "LockedItem", UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}}, {0, 0, 0, 0.45f});
    item->lockedItem = locked->GetGameObject();
    item->btnLock = UiFactory::CreateImage(t, "Lock", SpriteId::Lock, UiPlace{AnchorPreset::Top, {0, -45}, {110, 110}})
                        ->GetGameObject();
    item->tick =
        UiFactory::CreateImage(t, "Tick", SpriteId::Tick, UiPlace{AnchorPreset::TopRight, {-10, -10}, {80, 80}}, GREEN)
            ->GetGameObject();
    auto buy =
        UiFactory::CreateLabelledButton(t, "BtnBuy", "0", UiPlace{AnchorPreset::Bottom, {0, 10}, {250, 76}}, GREEN);
    item->btnBuy = buy.button;
    item->textPrice = buy.label;
    auto buyGem =
        UiFactory::CreateLabelledButton(t, "BtnBuyGem", "0", UiPlace{AnchorPreset::Bottom, {0, 10}, {250, 76}}, PURPLE);
    item->btnBuyGem = buyGem.button;
    item->textGemPrice = buyGem.label;
    item->tick->SetActive(false);
    item->btnLock->SetActive(false);
}

// A tab's page: a clipped window under the tabs, down to the panel's foot, whose grid of items
// scrolls when it holds more rows than the window shows.
Transform* Page(Transform* panel, const char* name, Ref<GameObject>& view) {
    RectTransform* window = UiFactory::CreateRect(
        panel, name, UiPlace{AnchorPreset::Stretch, {0, -(PAGE_TOP - PAGE_FOOT) / 2}, {-40, -(PAGE_TOP + PAGE_FOOT)}});
    window->GetGameObject()->AddComponent<RectMask>();
    auto* scroll = window->GetGameObject()->AddComponent<ScrollRect>();
    RectTransform* content = UiFactory::CreateRect(window->GetGameObject()->GetTransform(), "Items",
                                                   UiPlace{AnchorPreset::Top, {0, 0}, {GRID_WIDTH, CELL.y}});
    auto* grid = content->GetGameObject()->AddComponent<GridLayout>();
    grid->cellSize = CELL;
    grid->cellSpacing = {CELL_GAP, 22.0f};
    grid->columns = COLUMNS;
    grid->fitContent = true;
    scroll->content = content;
    view = window->GetGameObject();
    return content->GetGameObject()->GetTransform();
}

Button* TabButton(Transform* panel, const char* name, const char* label, float x, Ref<Text>& text,
                  Ref<GameObject>& marker) {
    auto tab =
        UiFactory::CreateLabelledButton(panel, name, label, UiPlace{AnchorPreset::Top, {x, -190}, {300, 110}}, TAB);
    text = tab.label;
    marker = UiFactory::CreateImage(tab.button->GetGameObject()->GetTransform(), "Chosen", SpriteId::White,
                                    UiPlace{AnchorPreset::Bottom, {0, 0}, {260, 10}}, {1, 1, 1, 1})
                 ->GetGameObject();
    return tab.button;
}

} // namespace

// The three paths share one builder, so a change to BuildItem changes the cards of every tab.
void RegisterTemplates() {
    for (const char* tab : {"UI/ShopItem/Hole", "UI/ShopItem/Effect", "UI/ShopItem/World"})
        Resources::Register(tab, BuildItem);
}

Built Build(Transform* canvas) {
    RegisterTemplates();
    RectTransform* root = UiFactory::CreateRect(canvas, "Shop", UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}});
    GameObject* shopObject = root->GetGameObject();
    shopObject->AddComponent<CanvasGroup>()->alpha = 0.0f;
    // As tall as the screen allows, as wide as its grid: on a wide screen it stands in the middle.
    Image* panel = UiFactory::CreatePanel(
        root->GetGameObject()->GetTransform(), "PanelShop",
        UiPlace{AnchorPreset::Stretch, {0, (PANEL_FOOT - PANEL_TOP) / 2}, {0, -(PANEL_TOP + PANEL_FOOT)}}, PANEL);
    RectTransform* panelRect = panel->GetComponent<RectTransform>();
    panelRect->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    panelRect->SetSizeDelta({PANEL_WIDTH, -(PANEL_TOP + PANEL_FOOT)});
    Transform* p = panel->GetGameObject()->GetTransform();
    UiFactory::CreateText(p, "Title", "SHOP", 96, UiPlace{AnchorPreset::Top, {0, -70}, {600, 110}},
                          {1.0f, 0.84f, 0.25f, 1.0f}, TextAnchor::MiddleCenter, true);
    Button* close = UiFactory::CreateButton(p, "BtnClose", "X", UiPlace{AnchorPreset::TopRight, {-30, -30}, {110, 110}},
                                            {0.9f, 0.3f, 0.3f, 1.0f});

    auto* shop = shopObject->AddComponent<ShopManager>();
    shop->panelShop = p;
    shop->btnHole = TabButton(p, "BtnHole", "Holes", -320, shop->textHole, shop->holeChoose);
    shop->btnEffect = TabButton(p, "BtnEffect", "Effects", 0, shop->textEffect, shop->effectChoose);
    shop->btnWorld = TabButton(p, "BtnWorld", "Worlds", 320, shop->textWorld, shop->worldChoose);
    shop->itemHoleList = Page(p, "HoleView", shop->holeView);
    shop->itemEffectList = Page(p, "EffectView", shop->effectView);
    shop->itemWorldList = Page(p, "WorldView", shop->worldView);
    shop->itemHole = Resources::Load("UI/ShopItem/Hole");
    shop->itemEffect = Resources::Load("UI/ShopItem/Effect");
    shop->itemWorld = Resources::Load("UI/ShopItem/World");
    shop->holeDatas = ScriptableShopData::Holes();
    shop->effectDatas = ScriptableShopData::Effects();
    shop->worldDatas = ScriptableShopData::Worlds();
    Ref<ShopManager> ref(shop);
    close->onClick.AddListener([ref] {
        if (ref)
            ref->OpenShop(false);
    });
    return {shop, close};
}

} // namespace ShopLayout
