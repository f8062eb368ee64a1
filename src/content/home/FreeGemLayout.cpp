/*
 * Builds the free-gem corner of the home canvas: a button that carries its own CountDownFreeGem
 * component, two hidden notices and a separate line of text driven by DailyTime. Build creates the
 * widgets first, then hands them to the components, and a tap on the button goes to GetFreeGem.
 * The home screen takes the two notices from the returned component to let Esc close them.
 */
#include "content/home/FreeGemLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/freegems/CountDownFreeGem.h"
#include "screens/freegems/DailyTime.h"

namespace FreeGemLayout {

namespace {
// A centred message panel that closes when tapped.
GameObject* Notice(Transform* canvas, const char* name, const char* message) {
    Image* panel = UiFactory::CreatePanel(canvas, name, UiPlace{AnchorPreset::Center, {0, 0}, {820, 360}},
                                          {0.1f, 0.12f, 0.2f, 0.95f});
    // Raised by 50 the text ends 30 below the panel's middle, while the button's top is 50 below
    // it.
    UiFactory::CreateText(panel->GetGameObject()->GetTransform(), "Message", message, 52,
                          UiPlace{AnchorPreset::Center, {0, 50}, {760, 160}}); // above OK
    Button* ok = UiFactory::CreateButton(panel->GetGameObject()->GetTransform(), "BtnOk", "OK",
                                         UiPlace{AnchorPreset::Bottom, {0, 30}, {260, 100}}, {0.26f, 0.77f, 0.39f, 1});
    // The listener holds a Ref and tests it, so a tap does nothing once the panel is gone.
    Ref<GameObject> ref(panel->GetGameObject());
    ok->onClick.AddListener([ref] {
        if (ref)
            ref->SetActive(false);
    });
    // Starts hidden; whoever holds the returned object shows it.
    panel->GetGameObject()->SetActive(false);
    return panel->GetGameObject();
}
} // namespace

CountDownFreeGem* Build(Transform* canvas) {
    auto [button, label] = UiFactory::CreateLabelledButton(canvas, "BtnFreeGem", CountDownFreeGem::FREE_TEXT,
                                                           UiPlace{AnchorPreset::TopLeft, {30, -40}, {330, 150}},
                                                           {0.55f, 0.36f, 0.92f, 1.0f});
    Transform* b = button->GetGameObject()->GetTransform();
    // The icon lets touches through, so a tap on the gem still presses the button.
    UiFactory::CreateImage(b, "Gem", SpriteId::Gem, UiPlace{AnchorPreset::Left, {20, 0}, {80, 80}})->raycastTarget =
        false;
    label->fontSize = 40.0f;
    // Moves the label to the right, beside the gem.
    label->GetGameObject()->GetComponent<RectTransform>()->Place(AnchorPreset::Right, {-15, 0}, {220, 120});
    auto* gems = button->GetGameObject()->AddComponent<CountDownFreeGem>();
    gems->btnFreeGem = button;
    gems->timerText = label;
    gems->panelNoInternet = Notice(canvas, "PanelNoInternet", "No internet connection");
    gems->panelLoadingAds = Notice(canvas, "PanelLoadingAds", "Loading video...");
    Ref<CountDownFreeGem> ref(gems);
    button->onClick.AddListener([ref] {
        if (ref)
            ref->GetFreeGem();
    });

    // The button ends at -190 (-40 less its height of 150), so this line starts 5 below it.
    Text* daily = UiFactory::CreateText(
        canvas, "DailyTime", "", 34, UiPlace{AnchorPreset::TopLeft, {30, -195}, {330, 60}}, {0.9f, 0.9f, 1.0f, 1.0f});
    auto* timer = daily->GetGameObject()->AddComponent<DailyTime>();
    timer->timerText = daily;
    return gems;
}

} // namespace FreeGemLayout
