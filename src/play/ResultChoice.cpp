/*
 * Answers the open result dialog by pressing one of its buttons. Answer can be called again and
 * again: each call presses one button at most, and false means that nothing was due or the button
 * was not ready.
 */
#include "play/ResultChoice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/hud/CanvasManager.h"
#include "screens/results/WinGameBattleController.h"
#include "screens/results/WinGameSingleController.h"

namespace {
WinGameController* OpenResult(CanvasManager& canvas) {
    for (WinGameController* c : {static_cast<WinGameController*>(canvas.dialogs.winGameBattleController.Get()),
                                 static_cast<WinGameController*>(canvas.dialogs.winGameSingleController.Get())})
        if (c && c->Dialog() && c->Dialog()->IsActiveInHierarchy())
            return c;
    return nullptr;
}
bool Press(const Ref<Button>& button) {
    if (!button || !button->IsInteractable())
        return false;
    button->onClick.Invoke();
    return true;
}
} // namespace

bool ResultChoice::Answer(CanvasManager& canvas) {
    WinGameController* result = OpenResult(canvas);
    if (!result || result->payout.paid)
        return false;
    if (takeBonus && !bonusTried) {
        // Set before the press, so the bonus gets one attempt even if the button refuses it; later
        // calls go on to btnNoThanks.
        bonusTried = true;
        return Press(result->btnBonusReward);
    }
    // While the video plays, its waiting panel is up: the answer is not in yet.
    if (canvas.dialogs.panelLoadingAds && canvas.dialogs.panelLoadingAds->IsActiveSelf())
        return false;
    return Press(result->btnNoThanks);
}
