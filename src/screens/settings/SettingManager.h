#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;

// The sound settings dialog: four buttons, each shown only while pressing it changes the setting.
// It sits on the dialog's object, so it re-reads the saved switches each time the dialog opens.
class SettingManager : public Component {
public:
    Ref<GameObject> dialog;
    Ref<Button> btnMusicOn, btnMusicOff, btnSoundOn, btnSoundOff;
    bool musicOn = true;
    bool soundOn = true;

    void Awake() override;
    void OnEnable() override;

    void SetMusic(bool on);
    void SetSound(bool on);
    void InitButtons();
    void CloseSetting();

private:
    bool bound = false;
};
