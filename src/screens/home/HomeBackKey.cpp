#include "screens/home/HomeBackKey.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "screens/home/MainHome.h"
#include "screens/loading/LoadingScene.h"
#include "services/ads/AdManager.h"

bool HomeBackKey::Back() {
    if (IsLocked())
        return false;
    // The question is drawn over everything: it goes first.
    if (GameObject* quit = quitDialog.Get(); quit && quit->IsActiveSelf()) {
        Stay();
        return true;
    }
    return BackKey::Back();
}

bool HomeBackKey::IsLocked() const {
    // Once a level loads there is no way back (and the overlay would hide the question); an ad on
    // screen has its own close button.
    if (LoadingScene* loader = LoadingScene::instance.Get(); loader && loader->IsLoading())
        return true;
    return AdManager::Exists() && AdManager::Instance()->IsFullScreenShowing();
}

bool HomeBackKey::BackOnBareScreen() {
    if (GameObject* quit = quitDialog.Get())
        quit->SetActive(true);
    return true;
}

void HomeBackKey::Quit() {
    if (Engine* engine = Engine::Current())
        engine->RequestQuit();
}

void HomeBackKey::Stay() {
    if (GameObject* quit = quitDialog.Get())
        quit->SetActive(false);
    if (MainHome* home = MainHome::instance.Get())
        home->CheckUpgrade();
}
