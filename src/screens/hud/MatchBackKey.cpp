#include "screens/hud/MatchBackKey.h"

#include "engine/core/GameObject.h"
#include "engine/platform/AppEvents.h"
#include "engine/ui/Button.h"
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"
#include "services/ads/AdManager.h"
#include "services/types/SceneIndex.h"

namespace {
// A match the player can still pause: under way, not over, not on its way home.
bool InPlay() {
    GameManager* gm = GameManager::instance.Get();
    return gm && !gm->IsOver();
}
} // namespace

void MatchBackKey::Awake() {
    if (Button* b = btnResume.Get())
        b->onClick.AddListener([this] { OpenPause(false); });
    if (Button* b = btnHome.Get())
        b->onClick.AddListener([] {
            if (CanvasManager* canvas = CanvasManager::instance.Get())
                canvas->LoadScene(static_cast<int>(SceneIndex::Gameplay));
        });
    appState = AppEvents::StateChanged().Connect([this](AppState state) {
        if (state == AppState::Background && InPlay())
            OpenPause(true);
    });
}

void MatchBackKey::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && InPlay())
        OpenPause(true);
}

void MatchBackKey::OpenPause(bool isOpen) {
    GameObject* dialog = pauseDialog.Get();
    if (!dialog || dialog->IsActiveSelf() == isOpen)
        return;
    if (isOpen && (!InPlay() || IsLocked()))
        return;
    dialog->SetActive(isOpen);
    if (isOpen)
        dialog->GetTransform()->SetAsLastSibling();
    if (GameManager* gm = GameManager::instance.Get()) {
        if (isOpen)
            gm->Pause(PauseReason::Menu);
        else
            gm->Resume(PauseReason::Menu);
    }
}

bool MatchBackKey::IsPauseOpen() const {
    GameObject* dialog = pauseDialog.Get();
    return dialog && dialog->IsActiveSelf();
}

bool MatchBackKey::BackOnBareScreen() {
    // The result dialog waits for a choice that pays: back does not make it.
    if (!InPlay())
        return false;
    OpenPause(true);
    return true;
}

bool MatchBackKey::IsLocked() const {
    // On the way home, or under a full-screen ad (which has its own close button).
    if (CanvasManager* canvas = CanvasManager::instance.Get())
        if (GameObject* loading = canvas->sceneLoading.loading.Get(); loading && loading->IsActiveInHierarchy())
            return true;
    return AdManager::Exists() && AdManager::Instance()->IsFullScreenShowing();
}
