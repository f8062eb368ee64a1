#pragma once

#include "engine/core/Signal.h"
#include "screens/back/BackKey.h"

class Button;

// Back in a match: closes the topmost open panel (an offer dialog is declined as its "No, thanks"
// would); in play it opens the pause dialog (Resume, Home), which holds the whole match still.
// The HUD's Home button asks through the same dialog, and a window that loses focus or is
// minimised opens it too, so the match waits for the player.
class MatchBackKey : public BackKey {
public:
    Ref<GameObject> pauseDialog;
    Ref<Button> btnResume;
    Ref<Button> btnHome;

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OpenPause(bool isOpen);
    bool IsPauseOpen() const;

protected:
    bool BackOnBareScreen() override;
    bool IsLocked() const override;

private:
    Connection appState;
};
