#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "screens/hud/HudCurrency.h"
#include "screens/hud/HudDevelopment.h"
#include "screens/hud/HudDialogs.h"
#include "screens/hud/HudLeaderboard.h"
#include "screens/hud/HudRewards.h"
#include "screens/hud/HudSceneLoading.h"
#include "screens/hud/HudStatus.h"
#include "screens/hud/HudTutorials.h"
#include "screens/hud/HudWeapons.h"

#include <string>
#include <vector>

class FortressProgressUI;
class WinGameController;

// The match's heads-up display: a façade over the widgets it owns, each holding its own part of the
// layout. It listens to what the match and the player's hole report (HudMatchListener,
// HudBossListener) and hands each report to the widget that shows it; what spans widgets (the
// result dialog over the counters, a reward closing its dialog) is done here.
class CanvasManager : public Component {
public:
    static inline Ref<CanvasManager> instance;

    // The widgets, their layout references set by the scene builder.
    HudStatus status;
    HudLeaderboard leaderboard;
    HudDialogs dialogs;
    HudRewards rewards;
    HudTutorials tutorials;
    HudWeapons weapons;
    HudSceneLoading sceneLoading;
    HudCurrency currency;
    HudDevelopment development;

    CanvasManager();
    ~CanvasManager() override;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Init();
    void SetTextTime(float time);
    void SetRobotTime(float time);
    void UpdateScore();
    void UpdateFinalScore();
    void OpenWinGame(bool isOpen);
    void OpenLoseGame(bool isOpen);
    void OpenTimeOut(bool isOpen);
    void OpenHalfTime(bool isOpen);
    void SetTextPoint(int point, bool isActive);
    void SetFortressUI(FortressProgressUI* ui);
    FortressProgressUI* GetFortressUI() const;
    void OpenLeaderBoard(bool isOpen);
    void PlayAnimRobotComing();
    void PlayAnimRobotComing10s(bool isActive);
    void PlayTutorArrow();
    void StopTutorArrow();
    void PlayTutorRobotArrived(bool isActive);
    void PlayTutorFightBoss(bool isActive);
    void PlayTutorBuildFortress(bool isActive);
    void StartTutorClick(bool isActive);
    bool GetTutorMove() const;
    void StartTutorMove(bool isActive, bool isStartGame);
    void OpenButtonsFight(bool isOpen);
    void OpenNoInternet(bool isOpen);
    void OpenLoadingAds(bool isOpen);
    void LoadScene(int sceneId);
    void SetTextCoin(int value);
    void SetTextGem(int value);
    void SetCoin(int value);
    void SetCoin(int value, bool isShowText, float time);
    void SetGem(int value);
    void SetGem(int value, bool isShowText, float time);

    // Whether the frames-per-second label is on (F3 switches it).
    bool IsFpsShown() const;
    // Shows or hides the steering joystick and the fortress progress panel.
    void ShowJoystick(bool isActive);
    void ShowFortressUI(bool isActive);

    // The rewarded-video flow of the dialogs' reward buttons ("AddTime", "Bigger").
    void RequestReward(const std::string& placement);
    // The plain buttons.
    void HalfTimeCancel();
    void TimeOutCancel();

private:
    void ListenToMatch();
    void ListenToBoss();
    void GrantReward(const std::string& placement);
    void RaiseResult(WinGameController& controller);
    bool initialised = false;
    std::vector<Connection> matchConnections;
};
