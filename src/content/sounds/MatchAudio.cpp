#include "content/sounds/MatchAudio.h"

#include "content/settings/SettingsDialog.h"
#include "content/sounds/GameAudio.h"
#include "content/sounds/MatchMusic.h"
#include "engine/core/GameObject.h"
#include "screens/hud/CanvasManager.h"

void BuildMatchAudio(CanvasManager* hud) {
    GameAudio::Ensure();
    GameObject::Create("MatchMusic")->AddComponent<MatchMusic>();
    if (!hud)
        return;
    // On the right, under the live leaderboard: the top right holds the coin counter of the results.
    BuildSettingsAccess(hud->GetTransform(), AnchorPreset::TopRight, {-20.0f, -550.0f});
    GameAudio::AddClickSounds(hud->GetGameObject());
}
