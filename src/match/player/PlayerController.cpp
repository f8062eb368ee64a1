/*
 * Stores the points the player carries and, in Single mode with a HUD present, shows the new value
 * first.
 */
#include "match/player/PlayerController.h"

#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"

void PlayerController::SetCurrentBuildPoint(int points) {
    GameManager* gm = GameManager::instance.Get();
    if (gm && gm->gameMode == GameMode::Single)
        if (CanvasManager* canvas = CanvasManager::instance.Get())
            canvas->SetTextPoint(points, true);
    currentBuildPoint = points;
}

void PlayerController::FreeSizeUp(float) {}
