#include "screens/home/HomeBackKey.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "screens/loading/LoadingScene.h"

void HomeBackKey::Update() {
    // A phone's back button arrives as Escape.
    if (Input::GetKeyDown(KeyCode::Escape))
        Back();
}

bool HomeBackKey::Back() {
    // Once a level loads there is no way back (and the overlay would hide the question).
    if (LoadingScene* loader = LoadingScene::instance.Get(); loader && loader->IsLoading())
        return false;
    if (GameObject* quit = quitDialog.Get(); quit && quit->IsActiveSelf()) {
        quit->SetActive(false);
        return true;
    }
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (GameObject* dialog = it->Get(); dialog && dialog->IsActiveInHierarchy()) {
            dialog->SetActive(false);
            return true;
        }
    if (GameObject* quit = quitDialog.Get())
        quit->SetActive(true);
    return false;
}

void HomeBackKey::Quit() {
    if (Engine* engine = Engine::Current())
        engine->RequestQuit();
}
