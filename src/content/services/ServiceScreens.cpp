/*
 * Builds two canvases in code, one for ads and one for development tools, and connects their parts
 * to the components that run them. Each builder creates a canvas, adds its component, fills in
 * that component's references while the texts, buttons and cards are made, hides the cards and
 * marks the canvas to survive scene loads. AdOverlay and DevelopmentPanel sit on the canvases,
 * which stay active, so hiding a card does not switch them off. The ad buttons are only stored in
 * the overlay here, while the development buttons get their click listeners here.
 */
#include "content/services/ServiceScreens.h"

#include "content/home/HomeStyle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/ads/AdOverlay.h"
#include "screens/dev/CanvasScalerUI.h"
#include "screens/dev/DevelopmentPanel.h"

namespace {

using HomeStyle::AD_BLUE;
using HomeStyle::AD_CARD;
using HomeStyle::AD_PURPLE;
using HomeStyle::AD_RED;
using HomeStyle::AD_SHADE;
using HomeStyle::At;
using HomeStyle::Fill;
using HomeStyle::GOLD;
using HomeStyle::GREEN;
using HomeStyle::GREY;
using HomeStyle::ORANGE;

} // namespace

// The rewarded card, the banner and the app open card are siblings under one canvas, so each can
// be shown without the others. All three start hidden, and the overlay reaches them through the
// references set here; a part added without its reference stays out of the overlay's reach.
GameObject* ServiceScreens::BuildAdOverlay() {
    BuildScope build;
    GameObject* canvas = UiFactory::CreateFittedCanvas("AdOverlay", {1080.0f, 1920.0f}, 1000);
    Transform* root = canvas->GetTransform();
    auto* overlay = canvas->AddComponent<AdOverlay>();

    Image* card = UiFactory::CreatePanel(root, "AdCard", Fill(), AD_SHADE);
    card->blocksTouches = true; // a full-screen ad: the game under it takes no touch
    Transform* c = card->GetTransform();
    overlay->card = card->GetGameObject();
    overlay->cardTitle =
        UiFactory::CreateText(c, "Title", "Rewarded video", 72, At(AnchorPreset::Top, {0, -200}, {900, 110}), GOLD,
                              TextAnchor::MiddleCenter, true);
    Image* screen = UiFactory::CreatePanel(c, "Screen", At(AnchorPreset::Center, {0, 80}, {900, 900}), AD_BLUE);
    UiFactory::CreateText(screen->GetTransform(), "Brand", "Local ad network", 64,
                          At(AnchorPreset::Center, {0, 90}, {820, 120}), Vector4{1.0f}, TextAnchor::MiddleCenter, true);
    // The placement and countdown texts start empty and are kept in the overlay, unlike the fixed
    // title and brand lines, because their content is not known when the card is built.
    overlay->cardPlacement =
        UiFactory::CreateText(screen->GetTransform(), "Placement", "", 48,
                              At(AnchorPreset::Center, {0, -60}, {820, 90}), Vector4{1, 1, 1, 0.85f});
    overlay->cardCountdown =
        UiFactory::CreateText(c, "Countdown", "", 64, At(AnchorPreset::Bottom, {0, 380}, {900, 110}), Vector4{1.0f},
                              TextAnchor::MiddleCenter, true);
    overlay->cardClose =
        UiFactory::CreateButton(c, "Close", "X", At(AnchorPreset::TopRight, {-90, -90}, {130, 130}), AD_RED);
    card->GetGameObject()->SetActive(false);

    // A phone banner: flush with the bottom edge, a twelfth of an upright screen high; the canvas keeps
    // it that size on a screen on its side, in the strip the home screen leaves free.
    Image* banner = UiFactory::CreatePanel(root, "Banner", At(AnchorPreset::Bottom, {0, 0}, {1080, 170}), AD_PURPLE);
    UiFactory::CreateText(banner->GetTransform(), "Text", "Local ad network  |  banner", 46, Fill(), Vector4{1.0f},
                          TextAnchor::MiddleCenter, true);
    overlay->banner = banner->GetGameObject();
    banner->GetGameObject()->SetActive(false);

    // Made after the banner, so it is drawn over it. It covers the full screen and, like the
    // rewarded card, has to block touches itself, or taps would reach what lies underneath.
    Image* appOpen = UiFactory::CreatePanel(root, "AppOpenCard", Fill(), Vector4{0.10f, 0.30f, 0.22f, 0.97f});
    appOpen->blocksTouches = true;
    UiFactory::CreateText(appOpen->GetTransform(), "Title", "Advertisement", 80,
                          At(AnchorPreset::Center, {0, 160}, {900, 130}), GOLD, TextAnchor::MiddleCenter, true);
    UiFactory::CreateText(appOpen->GetTransform(), "Brand", "App open ad  |  local ad network", 48,
                          At(AnchorPreset::Center, {0, 20}, {900, 90}));
    overlay->appOpenCard = appOpen->GetGameObject();
    overlay->appOpenClose = UiFactory::CreateButton(appOpen->GetTransform(), "Close", "Continue",
                                                    At(AnchorPreset::Bottom, {0, 300}, {560, 170}), GREEN);
    appOpen->GetGameObject()->SetActive(false);
    DontDestroyOnLoad(canvas);
    return canvas;
}

// Two components share the work: DevelopmentPanel on the canvas, which shows and hides the panel,
// and CanvasScalerUI on the panel itself, which holds the value texts and runs the ad actions. The
// first must not move onto the panel, since it would then be inactive whenever the panel is
// hidden.
GameObject* ServiceScreens::BuildDevelopmentPanel() {
    BuildScope build;
    GameObject* canvas = UiFactory::CreateFittedCanvas("DevelopmentCanvas", {1080.0f, 1920.0f}, 900);
    auto* toggle = canvas->AddComponent<DevelopmentPanel>();
    Image* panel = UiFactory::CreatePanel(canvas->GetTransform(), "DevelopmentPanel",
                                          At(AnchorPreset::Center, {0, 0}, {940, 1380}), AD_CARD);
    Transform* p = panel->GetTransform();
    auto* ui = panel->GetGameObject()->AddComponent<CanvasScalerUI>();
    toggle->panel = panel->GetGameObject();
    UiFactory::CreateText(p, "Title", "Development", 68, At(AnchorPreset::Top, {0, -80}, {860, 100}), GOLD,
                          TextAnchor::MiddleCenter, true);
    // Holds a pointer to a text field of the CanvasScalerUI, so the loop below can store each new
    // text straight into the component. The pointers are used only inside this function, while the
    // component is alive.
    struct Row {
        const char* label;
        Ref<Text>* value;
        float y;
    };
    // Rows are 80 high and 90 apart, which leaves 10 between them. Across, a label runs from -410
    // to 30 and its value from 40 to 420, inside the panel's half width of 470.
    for (Row row : {Row{"cappingtimeinter", &ui->txt, -200}, Row{"isturnonads", &ui->txt2, -290},
                    Row{"Last video", &ui->txt3, -380}}) {
        UiFactory::CreateText(p, std::string(row.label) + "Label", row.label, 44,
                              At(AnchorPreset::Top, {-190, row.y}, {440, 80}), Vector4{1, 1, 1, 0.8f},
                              TextAnchor::MiddleLeft);
        *row.value = UiFactory::CreateText(p, std::string(row.label) + "Value", "-", 44,
                                           At(AnchorPreset::Top, {230, row.y}, {380, 80}), Vector4{1.0f},
                                           TextAnchor::MiddleRight, true);
    }
    // The click handlers capture these references instead of the raw pointers and test them before
    // each call, so a click that comes after the component is gone does nothing.
    Ref<CanvasScalerUI> scaler(ui);
    Ref<DevelopmentPanel> panelRef(toggle);
    struct Action {
        const char* name;
        const char* label;
        Vector4 color;
        std::function<void()> run;
    };
    // The order here is the order on the panel from top to bottom. Ad actions go to the
    // CanvasScalerUI; the fill switch and Close go to the DevelopmentPanel.
    std::vector<Action> actions{
        {"BtnFetchNow", "Fetch now", AD_BLUE,
         [scaler] {
             if (scaler)
                 scaler->FetchNow();
         }},
        {"BtnShowInter", "Show interstitial", ORANGE,
         [scaler] {
             if (scaler)
                 scaler->showInter();
         }},
        {"BtnShowReward", "Show rewarded", GREEN,
         [scaler] {
             if (scaler)
                 scaler->showReward();
         }},
        {"BtnShowBanner", "Show banner", AD_PURPLE,
         [scaler] {
             if (scaler)
                 scaler->showBanner();
         }},
        {"BtnHideBanner", "Hide banner", GREY,
         [scaler] {
             if (scaler)
                 scaler->HideBanner();
         }},
        {"BtnFill", "Ads fill: on", GREY,
         [panelRef] {
             if (panelRef)
                 panelRef->ToggleFill();
         }},
        {"BtnClose", "Close", AD_RED,
         [panelRef] {
             if (panelRef)
                 panelRef->Toggle();
         }},
    };
    // Seven buttons, 110 high and 125 apart, run from -500 down to -500 - 6 * 125 = -1250. An
    // eighth would start at -1375 and run past the panel's height of 1380, so the panel has to
    // grow with the list.
    float y = -500;
    for (auto& a : actions) {
        auto [b, label] =
            UiFactory::CreateLabelledButton(p, a.name, a.label, At(AnchorPreset::Top, {0, y}, {760, 110}), a.color);
        b->onClick.AddListener(a.run);
        // The fill button's label is kept because its text states the current setting. The name
        // must match the entry in the table above, or fillText stays unset; the std::string makes
        // this a comparison of characters, not of pointers.
        if (std::string(a.name) == "BtnFill")
            toggle->fillText = label;
        y -= 125;
    }
    panel->GetGameObject()->SetActive(false);
    DontDestroyOnLoad(canvas);
    return canvas;
}

// Nothing here looks for earlier canvases, so a second call would add a second pair that also
// survives scene loads.
void BuildServiceScreens() {
    ServiceScreens::BuildAdOverlay();
    ServiceScreens::BuildDevelopmentPanel();
}
