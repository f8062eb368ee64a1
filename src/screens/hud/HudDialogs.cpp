// The match's dialogs: half time, time-out, lose and the end of the match, and their plain buttons.
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "match/flow/GameManager.h"
#include "screens/currency/CurrencyCounter.h"
#include "screens/hud/CanvasManager.h"
#include "screens/hud/HudWidgets.h"
#include "screens/results/WinGameBattleController.h"
#include "screens/results/WinGameSingleController.h"
#include "services/ads/AdManager.h"
#include "world/pools/PoolingObject.h"

using namespace HudWidgets;

void CanvasManager::OpenWinGame(bool isOpen) {
    GameManager* gm = GameManager::instance.Get();
    if (gm)
        gm->isPlay = !isOpen;
    AdManager::Instance()->ShowInterstitial("EndGame");
    if (!gm)
        return;
    WinGameController* controller = nullptr;
    if (gm->gameMode == GameMode::Battle)
        controller = winGameBattleController.Get();
    else if (gm->gameMode == GameMode::Single)
        controller = winGameSingleController.Get();
    else
        return;
    if (!controller) {
        Debug::LogError("Result dialog null!!!");
        return;
    }
    SetShown(controller->Dialog(), isOpen);
    if (!isOpen)
        return;
    RaiseResult(*controller);
    if (gm->gameMode == GameMode::Battle)
        UpdateFinalScore();
    controller->StartBonus();
    controller->SetReward();
}

// The opponents' screen-edge markers join the canvas after the layout was built, so they would draw
// over the result; the dialog, the counters and the panels above it come to the front again.
void CanvasManager::RaiseResult(WinGameController& controller) {
    auto raise = [](Component* c) {
        if (c)
            c->GetTransform()->SetAsLastSibling();
    };
    raise(&controller);
    for (CurrencyCounter* counter : {coinCounter.Get(), gemCounter.Get()})
        if (counter) {
            raise(counter->group ? counter->group->GetTransform() : nullptr);
            raise(counter->pool.Get());
        }
    for (GameObject* panel : {panelNoInternet.Get(), panelLoadingAds.Get(), loading.Get()})
        raise(panel ? panel->GetTransform() : nullptr);
}

void CanvasManager::OpenLoseGame(bool isOpen) {
    if (GameManager* gm = GameManager::instance.Get())
        gm->isPlay = !isOpen;
    SetShown(dialogLose, isOpen);
}

void CanvasManager::OpenTimeOut(bool isOpen) {
    if (GameManager* gm = GameManager::instance.Get())
        gm->isPlay = !isOpen;
    SetShown(dialogTimeOut, isOpen);
}

void CanvasManager::OpenHalfTime(bool isOpen) {
    if (GameManager* gm = GameManager::instance.Get())
        gm->isMove = !isOpen;
    SetShown(dialogHalfTime, isOpen);
}

void CanvasManager::HalfTimeCancel() {
    AdManager::Instance()->ShowInterstitial("HalfTime");
    if (GameManager* gm = GameManager::instance.Get()) {
        gm->isHalfTime = true;
        gm->ContinuePlaying(0);
    }
    OpenHalfTime(false);
}

void CanvasManager::TimeOutCancel() {
    OpenTimeOut(false);
    // The match ranks its holes for the last time and tells us to open the end dialog.
    if (GameManager* gm = GameManager::instance.Get())
        gm->EndMatch();
    else
        OpenWinGame(true);
}
