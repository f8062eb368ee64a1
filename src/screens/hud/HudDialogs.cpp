// The match's dialogs and the panels over everything.
#include "screens/hud/HudDialogs.h"

#include "engine/core/Transform.h"
#include "match/flow/GameManager.h"
#include "screens/hud/HudWidgets.h"
#include "screens/results/WinGameBattleController.h"
#include "screens/results/WinGameSingleController.h"

using namespace HudWidgets;

// Opening this dialog clears the match's isPlay and closing it sets isPlay again, so each open
// needs its matching close before play goes on. Without a GameManager only the dialog changes.
void HudDialogs::OpenLoseGame(bool isOpen) {
    if (GameManager* gm = GameManager::instance.Get())
        gm->isPlay = !isOpen;
    SetShown(dialogLose, isOpen);
}

void HudDialogs::OpenTimeOut(bool isOpen) {
    if (GameManager* gm = GameManager::instance.Get())
        gm->isPlay = !isOpen;
    SetShown(dialogTimeOut, isOpen);
}

// Half time holds isMove and leaves isPlay alone. HudTutorials::OnStickIdle reads the same flag,
// so the moving hand goes away while this dialog is open.
void HudDialogs::OpenHalfTime(bool isOpen) {
    if (GameManager* gm = GameManager::instance.Get())
        gm->isMove = !isOpen;
    SetShown(dialogHalfTime, isOpen);
}

void HudDialogs::OpenNoInternet(bool isOpen) {
    SetShown(panelNoInternet, isOpen);
}

void HudDialogs::OpenLoadingAds(bool isOpen) {
    SetShown(panelLoadingAds, isOpen);
}

RewardedVideo HudDialogs::Video() const {
    return RewardedVideo{RewardedVideo::Panel(panelNoInternet), RewardedVideo::Panel(panelLoadingAds)};
}

WinGameController* HudDialogs::Result(GameMode mode) const {
    if (mode == GameMode::Battle)
        return winGameBattleController.Get();
    if (mode == GameMode::Single)
        return winGameSingleController.Get();
    return nullptr;
}

// Each panel becomes the last sibling in turn, so the one raised last, the loading panel, ends up
// in front of the other.
void HudDialogs::RaisePanels() {
    for (GameObject* panel : {panelNoInternet.Get(), panelLoadingAds.Get()})
        if (panel)
            panel->GetTransform()->SetAsLastSibling();
}
