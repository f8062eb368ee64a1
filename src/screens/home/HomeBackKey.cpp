#include "screens/home/HomeBackKey.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void HomeBackKey::Update() {
    // A phone's back button arrives as Escape.
    if (Input::GetKeyDown(KeyCode::Escape))
        Back();
}

bool HomeBackKey::Back() {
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
