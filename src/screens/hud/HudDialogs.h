#pragma once

#include "engine/core/Ref.h"
#include "screens/ads/RewardedVideo.h"

enum class GameMode;
class Button;
class GameObject;
class WinGameBattleController;
class WinGameController;
class WinGameSingleController;

// The match's dialogs (half time, time-out, lose, the two results) and the panels over everything
// (no internet, waiting for a video). Opening a dialog holds or frees the match as it shows.
class HudDialogs {
public:
    Ref<GameObject> dialogHalfTime;
    Ref<GameObject> dialogTimeOut;
    Ref<GameObject> dialogLose;
    Ref<Button> btnHalfTimeCancel;
    Ref<Button> btnTimeOutCancel;
    Ref<GameObject> panelNoInternet;
    Ref<GameObject> panelLoadingAds;
    // The result dialogs' controllers.
    Ref<WinGameSingleController> winGameSingleController;
    Ref<WinGameBattleController> winGameBattleController;

    void OpenLoseGame(bool isOpen);
    void OpenTimeOut(bool isOpen);
    void OpenHalfTime(bool isOpen);
    void OpenNoInternet(bool isOpen);
    void OpenLoadingAds(bool isOpen);
    // The rewarded-video flow behind these two panels.
    RewardedVideo Video() const;
    // The result controller of a mode; none for a mode without a result dialog.
    WinGameController* Result(GameMode mode) const;
    // Brings the panels over everything to the front again, in the order they were built.
    void RaisePanels();
};
