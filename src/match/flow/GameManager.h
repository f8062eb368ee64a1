#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "match/flow/MatchEvents.h"
#include "match/flow/MatchPause.h"
#include "match/flow/MatchResult.h"
#include "match/flow/WeaponLimit.h"
#include "world/state/MatchState.h"

#include <array>
#include <string>
#include <vector>

class BuildFortress;
class CameraController;
class HoleController;
class PlayerController;
class RobotController;
class VirtualCamera;

// The match controller of a level scene: picks the mode, spawns the holes, runs the clock with its
// half time and time-out, ranks the holes and owns the match camera's distance. It keeps the match
// state the world's objects read, hears what they report, and tells the screens through `events`.
class GameManager : public MatchState {
public:
    static inline Ref<GameManager> instance;
    // The screens subscribe before any match exists, so the events belong to the class.
    static inline MatchEvents events;

    static constexpr int BATTLE_TIME = 90;
    static constexpr int SINGLE_TIME = 120;
    static constexpr int BONUS_TIME = 30;
    static constexpr int HOLE_COLOR_COUNT = 9;
    // How long the camera shows the fortress firing at the robot before the robot phase's clock runs.
    static constexpr float FIRE_BEAT_SECONDS = 2.5f;

    // Scene references, set by the level builder.
    Ref<CameraController> camController;
    Ref<Transform> holesParent;
    Ref<RobotController> robot;
    Ref<Transform> spawnPosParent;
    Ref<Transform> fortressPosition;
    Ref<BuildFortress> buildFortress;
    Ref<Transform> fightPos;
    Vector3 spawnPos{0.0f};
    std::vector<Ref<HoleController>> holes;
    int robotTime = 30;
    std::array<std::string, HOLE_COLOR_COUNT> holeColors{"cc5f00", "ff0000", "ffb800", "64ff00", "00ffdd",
                                                         "ff00d3", "0007ff", "00ffa2", "7800ff"};
    bool isHalfTime = false;
    bool isTimeOut = false;
    bool isRobot = false;
    bool isNoticeRobot1 = false;
    bool isNoticeRobot2 = false;
    RoutineHandle startTimeCountIE;
    std::vector<RoutineHandle> dealDamageIE;
    std::vector<WeaponLimit> weaponLimits;
    // How many weapon buttons the HUD has; it says so when it sets them up.
    int weaponButtonCount = 0;

    GameManager();
    ~GameManager() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int GetTime() const { return time; }
    int GetCurTime() const { return curTime; }
    bool GetIsPlay() const { return isPlay; }
    void SetIsPlay(bool value) { isPlay = value; }
    bool GetIsMove() const { return isMove; }
    void SetIsMove(bool value) { isMove = value; }
    GameMode GetGameMode() const { return gameMode; }
    void SetGameMode(GameMode mode) { gameMode = mode; }
    void SetIsHalfTime(bool value) { isHalfTime = value; }
    void SetIsRobot(bool value) { isRobot = value; }
    void SetIsNoticeRobot1(bool value) { isNoticeRobot1 = value; }
    void SetIsNoticeRobot2(bool value) { isNoticeRobot2 = value; }

    void StartPlaying();
    // (Re)starts the clock; 0 means half the match length.
    void ContinuePlaying(int seconds);
    void StopPlaying();

    void SortHoles();
    HoleController* GetHole(int index);
    std::string GetHoleColor(int index);
    // Called by a hole that has just been eaten, before it vanishes.
    void CheckHoles();

    void SetPlayer(PlayerController* value);
    static PlayerController* GetPlayer();

    // Ends the match once: Battle's holes take their final ranks, the result is taken, then the
    // screens hear it is over. Later calls are ignored.
    void EndMatch();
    // Single: the final fight is over with the robot at `robotHealth` of `robotMaxHealth`; the
    // result pays for the share destroyed.
    void EndRobotFight(float robotHealth, float robotMaxHealth);
    // The match's end as it was taken; read by the result screens. Asked before the end (a dialog
    // opened by hand), it is taken at that moment, once.
    const MatchResult& Result() {
        if (!resultTaken)
            TakeResult();
        return result;
    }
    bool IsOver() const { return isOver; }

    // The robot phase and the final fight.
    void RobotArrive();
    void RobotArrived();
    void FightPlayer();
    void InitWeapon();
    void DealDamage(int index);
    void StopDealDamage(int index);
    void StartDamage();
    void StopDamage();
    void Lightning();
    void SetTimeScale(float scale);
    // Holds the whole match still (clock, holes, physics, routines in game time) until every
    // reason is released; it then runs on where it was.
    void Pause(PauseReason why);
    void Resume(PauseReason why);
    bool IsPaused() const { return pause.IsPaused(); }
    bool IsPausedBy(PauseReason why) const { return pause.IsHeldBy(why); }
    void DealDamage(WeaponType type);
    void PlayerDead();

private:
    MatchPause pause;
    Connection fullScreenAd;
    void Init();
    void OnScoreChanged();
    void OnPlayerEaten(HoleController* eater);
    HoleStanding StandingOf(HoleController& hole);
    void TakeResult();
    // One tick of the clock; false ends the clock routine.
    bool Tick();
    bool RobotWornDown() const;
    void ReserveTweens();
    void SetGameConfig();
    Routine startPlaying();
    Routine startTimeCount(int seconds);
    void ListenToRobot();
    void PlaceFortress(GameObject* fortress);
    Routine fightRobot();
    Routine fightPlayer();
    Routine dealDamage(int type);
    Routine playerDead();

    MatchResult result;
    bool isOver = false;
    bool resultTaken = false;
    Ref<HoleController> eatenBy;
    Connection scoreChangedConnection;
    Connection holeVanishedConnection;
    Connection playerEatenConnection;
    std::vector<Connection> robotConnections;
};
