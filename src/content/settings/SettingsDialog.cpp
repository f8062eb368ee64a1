#include "content/settings/SettingsDialog.h"

#include "content/home/HomeStyle.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/settings/SettingManager.h"

namespace {

using HomeStyle::CARD;
using HomeStyle::DIM;
using HomeStyle::GOLD;
using HomeStyle::GREEN;
using HomeStyle::GREY;

// The two buttons of one switch share a place: only one is visible at a time. The one that turns
// the sound on is shown while it is off, so it reads "off".
void Switch(Transform* card, const char* name, float y, Ref<Button>& turnOn, Ref<Button>& turnOff) {
    UiFactory::CreateText(card, std::string(name) + "Label", name, 60,
                          UiPlace{AnchorPreset::Center, {-190, y}, {340, 110}}, Vector4{1.0f}, TextAnchor::MiddleLeft,
                          true);
    UiPlace at{AnchorPreset::Center, {190, y}, {300, 130}};
    turnOn = UiFactory::CreateButton(card, std::string("Btn") + name + "On", "OFF", at, GREY);
    turnOff = UiFactory::CreateButton(card, std::string("Btn") + name + "Off", "ON", at, GREEN);
}
} // namespace

SettingManager* BuildSettingsDialog(Transform* canvas, Button* opener) {
    Image* dim = UiFactory::CreatePanel(canvas, "SettingDialog", UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}}, DIM);
    dim->blocksTouches = true;
    GameObject* root = dim->GetGameObject();
    // Hidden before the dialog's component is added: it wakes, and reads the switches, when opened.
    root->SetActive(false);
    Transform* card =
        UiFactory::CreatePanel(dim->GetTransform(), "Card", UiPlace{AnchorPreset::Center, {0, 0}, {860, 820}}, CARD)
            ->GetTransform();
    UiFactory::CreateText(card, "Title", "SETTINGS", 80, UiPlace{AnchorPreset::Top, {0, -60}, {800, 130}}, GOLD,
                          TextAnchor::MiddleCenter, true);
    auto* settings = root->AddComponent<SettingManager>();
    settings->dialog = root;
    Switch(card, "Music", 130, settings->btnMusicOn, settings->btnMusicOff);
    Switch(card, "Sound", -60, settings->btnSoundOn, settings->btnSoundOff);
    Button* close =
        UiFactory::CreateButton(card, "BtnClose", "Close", UiPlace{AnchorPreset::Bottom, {0, 60}, {420, 140}},
                                Vector4{0.96f, 0.56f, 0.12f, 1.0f});
    // Which build a player runs, for a bug report: between the sound switch and Close.
    UiFactory::CreateText(card, "Version", "Version " + std::string(GameVersion()), 34,
                          UiPlace{AnchorPreset::Bottom, {0, 215}, {800, 50}}, Vector4{0.7f, 0.72f, 0.8f, 1.0f},
                          TextAnchor::MiddleCenter, true);
    Ref<SettingManager> ref(settings);
    close->onClick.AddListener([ref] {
        if (SettingManager* s = ref.Get())
            s->CloseSetting();
    });
    if (opener) {
        Ref<GameObject> dialog(root);
        opener->onClick.AddListener([dialog] {
            if (GameObject* d = dialog.Get())
                d->SetActive(true);
        });
    }
    return settings;
}

SettingsAccess BuildSettingsAccess(Transform* canvas, AnchorPreset anchor, Vector2 position, Transform* buttonParent) {
    Button* open = UiFactory::CreateButton(buttonParent ? buttonParent : canvas, "BtnSetting", "Sound",
                                           UiPlace{anchor, position, {220, 120}}, GREY);
    return {BuildSettingsDialog(canvas, open), open};
}
