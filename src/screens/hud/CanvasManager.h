#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

#include <memory>
#include <string>
#include <vector>

class AsyncOperation;

class Button;
class CurrencyCounter;
class FloatingJoystick;
class FortressProgressUI;
class GameObject;
class HalfTimeCount;
class PoolingCoin;
class PoolingGem;
class PoolingKill;
class PoolingPoint;
class PoolingSizeUp;
class RobotUI;
class Slider;
class Text;
class Transform;
class WinGameBattleController;
class WinGameController;
class WinGameSingleController;

// The match's heads-up display and the owner of its dialogs. It listens to what the match and the
// player's hole report and shows it; its buttons call down into the match controller, the player's
// hole and the ad facade. Its work is spread over files of one concern each (HudLeaderboard,
// HudDialogs, HudRewards, HudTutorials, HudWeapons, HudSceneLoading, HudDevelopment, HudCurrency,
// and HudMatchListener and HudBossListener for the subscriptions).
class CanvasManager : public Component {
public:
    static inline Ref<CanvasManager> instance;

    // Layout references, set by the scene builder.
    Ref<FloatingJoystick> joystick;
    Ref<GameObject> dialogTimeOut;
    Ref<GameObject> dialogHalfTime;
    Ref<GameObject> dialogLose;
    Ref<GameObject> loading;
    Ref<Button> btnAddTime;
    Ref<Button> btnBigger;
    Ref<Button> btnHalfTimeCancel;
    Ref<Button> btnTimeOutCancel;
    Ref<Button> btnReplay;
    Ref<Button> btnReturn;
    Ref<GameObject> buttonsFightRobot;
    Ref<Text> textTimeCount;
    Ref<Text> textFps;
    Ref<Transform> leaderBoard;
    Ref<Transform> leaderBoardFinal;
    Ref<GameObject> leaderBoardParent;
    Ref<GameObject> leaderBoardParentFinal;
    Ref<PoolingPoint> poolingPoint;
    Ref<PoolingKill> poolingKill;
    Ref<PoolingSizeUp> poolingSizeUp;
    Ref<FortressProgressUI> fortressUI;
    Ref<Text> currentPointText;
    Ref<GameObject> animRobotComming;
    Ref<GameObject> animRobotComming10s;
    Ref<GameObject> tutorBossArrived;
    Ref<GameObject> tutorFightBoss;
    Ref<GameObject> tutorBuildFortress;
    Ref<GameObject> tutorClick;
    Ref<GameObject> tutorArrow;
    Ref<HalfTimeCount> halfTimeCount;
    Ref<GameObject> panelNoInternet;
    Ref<GameObject> panelLoadingAds;
    Ref<Transform> buttonsFightParent;
    Ref<GameObject> clock;
    Ref<GameObject> tutorMove;
    Ref<Text> robotTime;
    Ref<Slider> loadingBar;
    Ref<Text> progressText;
    Ref<RobotUI> robotUI;
    // The panel around the robot countdown, shown in Single only.
    Ref<GameObject> robotClock;
    // The result dialogs' controllers.
    Ref<WinGameSingleController> winGameSingleController;
    Ref<WinGameBattleController> winGameBattleController;
    // The coin and gem counters: groups, numbers, fly-in icons and where they land.
    Ref<Text> textCoin;
    Ref<Text> textGem;
    Ref<PoolingCoin> poolingCoin;
    Ref<PoolingGem> poolingGem;
    Ref<GameObject> coin;
    Ref<GameObject> gem;
    Ref<Transform> targetCoin;
    Ref<Transform> targetGem;
    // The two counters' behaviour, the only writers of the balances during a match.
    Ref<CurrencyCounter> coinCounter;
    Ref<CurrencyCounter> gemCounter;

    // Built by Init.
    std::vector<Ref<Button>> buttonsFight;
    std::vector<Ref<Text>> buttonsFightText;
    std::vector<Ref<Text>> holeRanks;
    std::vector<Ref<Text>> holeNamesFinal;
    std::vector<Ref<Text>> holePointsFinal;
    std::vector<Ref<GameObject>> rankFrames;
    std::vector<Ref<GameObject>> rankFramesFinal;
    float deltaTime = 0.0f;
    float inteval = 1.0f;
    Ref<Transform> targetHandClick;

    CanvasManager();
    ~CanvasManager() override;

    void Awake() override;
    void Start() override;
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
    void ShowWeaponsOffered(int level);
    void SetWeaponCount(int index, int count);
    void DisableWeapon(int index);
    void InitLeaderBoards();
    void InitButtonsFight();
    void OnStickIdle();
    void OnStickPushed();
    void GrantReward(const std::string& placement);
    void RaiseResult(WinGameController& controller);
    void FollowPlayer();
    void UpdateFps();
    void DevelopmentKeys();
    Routine handClick();
    Routine loadScene(int sceneId);
    std::shared_ptr<AsyncOperation> loadOperation;
    bool initialised = false;
    std::vector<Connection> matchConnections;
};
