/*
 * Turns one back press into at most one action: nothing while locked, else closing the topmost
 * open layer, else the scene's own answer.
 */
#include "screens/back/BackKey.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void BackKey::Update() {
    if (Input::GetKeyDown(KeyCode::Escape))
        Back();
}

bool BackKey::Back() {
    if (IsLocked())
        return false;
    return CloseTopmost() || BackOnBareScreen();
}

bool BackKey::CloseTopmost() {
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        GameObject* shown = it->shown.Get();
        // `isOpen` can only narrow the test: an inactive object counts as closed without asking
        // it.
        if (!shown || !shown->IsActiveInHierarchy() || (it->isOpen && !it->isOpen()))
            continue;
        if (it->close)
            it->close();
        else
            shown->SetActive(false);
        return true;
    }
    return false;
}

bool BackKey::Press() {
    // The first active key decides alone; if it is locked, no other is tried.
    for (BackKey* key : FindObjectsOfType<BackKey>())
        if (key->IsActiveAndEnabled())
            return key->Back();
    return false;
}
