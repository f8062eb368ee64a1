#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

// Esc, or a phone's back button, on the home screen: closes the topmost open dialog; with none open
// it asks whether to quit. `dialogs` runs from the bottom of the stack to the top.
class HomeBackKey : public Component {
public:
    std::vector<Ref<GameObject>> dialogs;
    Ref<GameObject> quitDialog;

    void Update() override;
    // What one press does; true when it closed a dialog.
    bool Back();
    // The quit dialog's yes: the game ends.
    static void Quit();
};
