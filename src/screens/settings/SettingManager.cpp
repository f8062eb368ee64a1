/*
 * Connects the music and sound switches to the saved settings and the audio manager. Awake binds
 * the buttons once, and every enable reads the saved values back through SetMusic and SetSound.
 * Those two setters are the shared path for button presses and refreshes alike: each stores the
 * value, swaps its button pair and updates the audio.
 */
#include "screens/settings/SettingManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "services/audio/MusicsManager.h"
#include "services/save/DataGame.h"

namespace {
DataGame* Data() {
    // Creates the save object on first use, so the dialog also works in a scene that has none.
    if (!DataGame::instance)
        GameObject::Create("DataGame")->AddComponent<DataGame>();
    return DataGame::instance;
}

void Swap(Button* hide, Button* show) {
    if (hide)
        hide->GetGameObject()->SetActive(false);
    if (show)
        show->GetGameObject()->SetActive(true);
}
} // namespace

void SettingManager::Awake() {
    if (bound)
        return;
    bound = true;
    Ref<SettingManager> self(this);
    auto bind = [&self](Button* button, void (SettingManager::*set)(bool), bool value) {
        if (button)
            button->onClick.AddListener([self, set, value] {
                if (SettingManager* s = self.Get())
                    (s->*set)(value);
            });
    };
    bind(btnMusicOn.Get(), &SettingManager::SetMusic, true);
    bind(btnMusicOff.Get(), &SettingManager::SetMusic, false);
    bind(btnSoundOn.Get(), &SettingManager::SetSound, true);
    bind(btnSoundOff.Get(), &SettingManager::SetSound, false);
}

void SettingManager::OnEnable() {
    InitButtons();
}

void SettingManager::InitButtons() {
    // Goes through the full setter, so opening the dialog also writes the value back and reapplies
    // it to the audio.
    SetMusic(Data()->GetMusicOn() == 1);
    SetSound(Data()->GetSoundOn() == 1);
}

void SettingManager::SetMusic(bool on) {
    musicOn = on;
    Data()->SetMusicOn(on);
    // The first argument is hidden and the second shown: once music is on, only the button that
    // turns it off remains.
    if (on)
        Swap(btnMusicOn.Get(), btnMusicOff.Get());
    else
        Swap(btnMusicOff.Get(), btnMusicOn.Get());
    MusicsManager::Get()->InitMusic();
}

void SettingManager::SetSound(bool on) {
    soundOn = on;
    Data()->SetSoundOn(on);
    if (on)
        Swap(btnSoundOn.Get(), btnSoundOff.Get());
    else
        Swap(btnSoundOff.Get(), btnSoundOn.Get());
    MusicsManager::Get()->soundOn = on ? 1.0f : 0.0f;
}

void SettingManager::CloseSetting() {
    if (GameObject* d = dialog.Get())
        d->SetActive(false);
}
