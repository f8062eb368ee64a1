#pragma once

#include "screens/back/BackKey.h"

// Back on the home screen: closes the topmost of the shop, the free-gem notices, the message
// panels, the settings and the upgrade panel; on the bare screen it asks whether to quit (and a
// second press takes the question back).
class HomeBackKey : public BackKey {
public:
    Ref<GameObject> quitDialog;

    bool Back() override;
    // The quit dialog's yes: the game ends.
    static void Quit();
    // The question taken back (its "Stay", or back again): the home screen is whole again, the
    // upgrade panel back in Single.
    void Stay();

protected:
    bool BackOnBareScreen() override;
    bool IsLocked() const override;
};
