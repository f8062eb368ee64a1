#include "content/sounds/MatchAudio.h"

#include "content/settings/SettingsDialog.h"
#include "content/sounds/GameAudio.h"
#include "content/sounds/MatchMusic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "screens/hud/CanvasManager.h"

void BuildMatchAudio(CanvasManager* hud) {
    GameAudio::Ensure();
    GameObject::Create("MatchMusic")->AddComponent<MatchMusic>();
    if (!hud)
        return;
    // On the right, under the live leaderboard: the top right holds the coin counter of the results.
    Button* sound = BuildSettingsAccess(hud->GetTransform(), AnchorPreset::TopRight, {-20.0f, -590.0f}).open;
    // The button belongs to the HUD's bar, under the match's dialogs and their dimming (its own dialog
    // stays above everything).
    if (GameObject* firstDialog = hud->dialogs.dialogHalfTime.Get();
        firstDialog && firstDialog->GetTransform()->GetParent() == hud->GetTransform())
        sound->GetTransform()->SetSiblingIndex(firstDialog->GetTransform()->GetSiblingIndex());
    GameAudio::AddClickSounds(hud->GetGameObject());
}
