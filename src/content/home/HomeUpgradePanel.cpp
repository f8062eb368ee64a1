/*
 * Lays out the row of upgrade cards and the tutorial pieces around it, and hands the parts to the
 * components that drive them. Item makes one card as a template: it builds the views and stores
 * them in the fields of an ItemUpgrade. Build registers that template, then gives the
 * UpgradeManager the loaded template, the upgrade data and a parent for the cards; it makes no
 * card itself. The hint pieces go to a TutorialUpgrade, which the caller can reach through the
 * returned manager.
 */
#include "content/home/HomeUpgradePanel.h"

#include "content/home/HomeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "screens/upgrades/ItemUpgrade.h"
#include "screens/upgrades/ScriptableUpgradeData.h"
#include "screens/upgrades/TutorialUpgrade.h"
#include "screens/upgrades/UpgradeManager.h"

#include <fmt/format.h>

using namespace HomeStyle;

namespace HomeUpgradePanel {

namespace {
constexpr float ITEM_W = 320.0f;
constexpr float ITEM_H = 430.0f;

Transform* T(Component* c) {
    return c->GetTransform();
}

// One card: icon, name, level pips, the coin and video buttons in one place, the max cover, the
// marker and the tutorial's dimming.
void Item(GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->Place(AnchorPreset::Center, {0, 0}, {ITEM_W, ITEM_H});
    Image* card = UiFactory::CreatePanel(T(rt), "Card", Fill(), LIGHT_CARD);
    auto* item = root.AddComponent<ItemUpgrade>();
    Image* badge =
        UiFactory::CreateImage(T(card), "IconBack", SpriteId::Circle, At(AnchorPreset::Top, {0, -30}, {140, 140}),
                               Vector4{0.86f, 0.90f, 0.98f, 1.0f});
    item->icon =
        UiFactory::CreateImage(T(badge), "Icon", SpriteId::Star, At(AnchorPreset::Center, {0, 0}, {96, 96}), BLUE);
    item->txtName = UiFactory::CreateText(T(card), "Name", "", 46, At(AnchorPreset::Top, {0, -185}, {300, 60}), INK,
                                          TextAnchor::MiddleCenter, true);
    // "Fortress + 3" on one line, above the level pips: the name shrinks rather than wrapping onto them.
    item->txtName->wrap = false;
    item->txtName->bestFit = true;
    item->txtName->minFontSize = 28.0f;
    RectTransform* pips = UiFactory::CreateRect(T(card), "Levels", At(AnchorPreset::Top, {0, -250}, {280, 30}));
    // The pips stand 28 apart and are 24 wide, which leaves gaps of 4. PIPS is 10, so they take 10
    // * 28 = 280, the width of the row; with more pips the step or the row has to change too.
    for (int i = 0; i < PIPS; i++) {
        Image* slot = UiFactory::CreatePanel(T(pips), fmt::format("Pip{}", i),
                                             At(AnchorPreset::Left, {i * 28.0f + 1.0f, 0}, {24, 24}),
                                             Vector4{0.80f, 0.82f, 0.86f, 1.0f});
        // The lit face is a hidden child over the grey slot, so a level is shown by switching it
        // on. The item is given just the row and has to reach the pips through the hierarchy.
        UiFactory::CreatePanel(T(slot), "On", Fill(), GREEN)->GetGameObject()->SetActive(false);
    }
    item->upgradeLevelParent = T(pips);
    auto buy = UiFactory::CreateLabelledButton(T(card), "BtnBuy", "<sprite=0> 0",
                                               At(AnchorPreset::Bottom, {0, 24}, {280, 110}), GREEN);
    item->btnBuy = buy.button;
    item->textPrice = buy.label;
    // The video button and the MAX cover take the exact place and size of the coin button. Both
    // start hidden, so a fresh card offers the coin button.
    Button* ads = UiFactory::CreateButton(T(card), "BtnBuyAds", "<sprite=12> FREE",
                                          At(AnchorPreset::Bottom, {0, 24}, {280, 110}), PURPLE);
    ads->GetGameObject()->SetActive(false);
    item->btnBuyAds = ads;
    Image* max = UiFactory::CreatePanel(T(card), "MaxLevel", At(AnchorPreset::Bottom, {0, 24}, {280, 110}), GREY);
    UiFactory::CreateText(T(max), "Text", "MAX", 54, Fill(), Vector4{1.0f}, TextAnchor::MiddleCenter, true);
    max->GetGameObject()->SetActive(false);
    item->maxLevelPanel = max->GetGameObject();
    Image* arrow = UiFactory::CreateImage(T(card), "Arrow", SpriteId::ArrowUp,
                                          At(AnchorPreset::TopRight, {-12, -12}, {64, 64}), GREEN);
    item->arrow = arrow->GetGameObject();
    // Made after the buttons so that it lies over them; the tick is made later still and stays
    // undimmed.
    Image* dim = UiFactory::CreatePanel(T(card), "TutorDim", Fill(), Vector4{0.0f, 0.0f, 0.0f, 0.45f});
    dim->blocksTouches = true; // a card the tutorial dims cannot be bought from
    dim->GetGameObject()->SetActive(false);
    item->tutorUpgrade = dim->GetGameObject();
    Image* tick =
        UiFactory::CreateImage(T(card), "Tick", SpriteId::Tick, At(AnchorPreset::TopLeft, {12, -12}, {56, 56}), GREEN);
    tick->GetGameObject()->SetActive(false);
    item->tick = tick->GetGameObject();
}
} // namespace

void RegisterTemplates() {
    Resources::Register(ITEM_TEMPLATE, [](GameObject& root) { Item(root); });
}

UpgradeManager* Build(Transform* canvas) {
    // Registration comes first because the Load below looks the template up by the same path.
    RegisterTemplates();
    RectTransform* panel =
        UiFactory::CreateRect(canvas, "UpgradePanel", At(AnchorPreset::Bottom, {0, 630}, {1020, ITEM_H}));
    auto* manager = panel->GetGameObject()->AddComponent<UpgradeManager>();
    RectTransform* list = UiFactory::CreateRect(T(panel), "Items", Fill());
    auto* layout = list->GetGameObject()->AddComponent<LayoutGroup>();
    layout->axis = LayoutGroup::Axis::Horizontal;
    // Three cards and two gaps fill the panel exactly: 3 * 320 + 2 * 30 = 1020.
    layout->spacing = 30.0f;
    manager->itemListParent = T(list);
    manager->upgradeDatas = ScriptableUpgradeData::Default();
    manager->itemUpgrade = Resources::Load(ITEM_TEMPLATE);

    GameObject* tutorObject = GameObject::Create("TutorialUpgrade", canvas);
    auto* tutorial = tutorObject->AddComponent<TutorialUpgrade>();
    // The banner and the hand hang on the canvas beside the panel, so hiding the panel does not
    // hide them. The banner's offset of 1060 is the panel's 630 plus the card height of 430, right
    // above the cards.
    Image* banner = UiFactory::CreatePanel(canvas, "TutorPanel", At(AnchorPreset::Bottom, {0, 1060}, {760, 100}), CARD);
    UiFactory::CreateText(T(banner), "Text", "Upgrade your hole!", 52, Fill(), GOLD, TextAnchor::MiddleCenter, true);
    banner->raycastTarget = false;
    banner->GetGameObject()->SetActive(false);
    Image* hand =
        UiFactory::CreateImage(canvas, "GuildHand", SpriteId::Hand, At(AnchorPreset::Bottom, {0, 700}, {150, 150}));
    // The hand lies over the cards, so it must let touches through to what is beneath.
    hand->raycastTarget = false;
    hand->GetGameObject()->SetActive(false);
    tutorial->tutorPanel = banner->GetGameObject();
    tutorial->guildHand = hand->GetGameObject();
    manager->tutorial = tutorial;
    return manager;
}

} // namespace HomeUpgradePanel
