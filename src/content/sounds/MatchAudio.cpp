#include "content/sounds/MatchAudio.h"

#include "content/settings/SettingsDialog.h"
#include "content/sounds/GameAudio.h"
#include "content/sounds/MatchMusic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/hud/CanvasManager.h"

void BuildMatchAudio(CanvasManager* hud) {
    GameAudio::Ensure();
    GameObject::Create("MatchMusic")->AddComponent<MatchMusic>();
    if (!hud)
        return;
    // On the right, under the live leaderboard: the top right holds the coin counter of the results.
    SettingManager* settings = BuildSettingsAccess(hud->GetTransform(), AnchorPreset::TopRight, {-20.0f, -590.0f});
    // The button belongs to the HUD's bar, under the match's dialogs and their dimming (its own dialog
    // stays above everything).
    Transform* bar = hud->GetTransform();
    if (GameObject* firstDialog = hud->dialogs.dialogHalfTime.Get(); firstDialog && settings)
        if (Transform* button = bar->Find("BtnSetting"); button && firstDialog->GetTransform()->GetParent() == bar)
            button->SetSiblingIndex(firstDialog->GetTransform()->GetSiblingIndex());
    GameAudio::AddClickSounds(hud->GetGameObject());
}
