/*
 * Runs a match from spawning to result. Start() reads the mode and Init() places what that mode
 * needs, then startPlaying() restores the camera distance and emits `ready`; the clock itself
 * waits for ContinuePlaying(). From there Tick() drives the match once a second, and its false
 * ends the clock routine, so half time and the robot's arrival each need a new ContinuePlaying()
 * to go on. EndMatch() closes the match: ranks, result, then the `over` event. Reports from the
 * world arrive through signals connected in the constructor.
 */
#include "match/flow/GameManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "services/ads/AdManager.h"
#include "services/audio/MusicsManager.h"
#include "services/save/DataGame.h"
#include "world/hole/HoleController.h"
#include "world/opponents/HoleOpponentController.h"
#include "world/player/PlayerController.h"
#include "world/resources/HoleGameResources.h"
#include "world/state/MatchContext.h"

#include <algorithm>
#include <fmt/format.h>

// Connecting here means reports are heard even before Awake() and Start() have run. The lambdas
// capture `this`, so the connections are kept as members.
GameManager::GameManager() {
    scoreChangedConnection = scoreChanged.Connect([this](HoleController*) { OnScoreChanged(); });
    holeVanishedConnection = holeVanished.Connect([this](HoleController*) { CheckHoles(); });
    playerEatenConnection =
        playerEaten.Connect([this](PlayerController*, HoleController* eater) { OnPlayerEaten(eater); });
    ListenToRobot();
}
GameManager::~GameManager() = default;

void GameManager::Awake() {
    instance = this;
    MatchState::instance = this;
    if (Transform* parent = spawnPosParent.Get(); parent && parent->GetChildCount() > 0) {
        // The index goes straight to GetChild(), so this relies on Range leaving out its upper
        // bound: three children give 0, 1 or 2.
        int index = Random::Range(0, static_cast<int>(parent->GetChildCount()));
        Debug::LogDebug(fmt::format("Spawn index: {}", index));
        spawnPos = parent->GetChild(index)->GetPosition();
    }
}

void GameManager::Start() {
    // A full-screen ad costs the player no time: the match stands still under it.
    AdManager* ads = AdManager::Instance();
    fullScreenAd = ads->fullScreenChanged.Connect([this](bool showing) {
        if (showing)
            Pause(PauseReason::Ad);
        else
            Resume(PauseReason::Ad);
    });
    // The signal tells of changes, so an ad that went up before the connection was made has to be
    // asked for.
    if (ads->IsFullScreenShowing())
        Pause(PauseReason::Ad);
    gameMode = DataGame::GetMode();
    isHalfTime = false;
    isRobot = false;
    Init();
    ReserveTweens();
}

void GameManager::OnDestroy() {
    // Left while the robot's arrival or the final fight held the game frozen: the next scene runs.
    Time::timeScale = 1.0f;
    // Cleared only while it still points here: another GameManager may have run Awake() and taken
    // it over before this one is destroyed.
    if (instance.Get() == this)
        instance.Reset();
    if (MatchState::instance.Get() == this)
        MatchState::instance.Reset();
}

namespace {
// The getters have already reported a missing template.
GameObject* Place(const Prefab* prefab, const Vector3& position) {
    return prefab ? Instantiate(prefab, position, Quat::Identity()) : nullptr;
}
} // namespace

void GameManager::Init() {
    bool spawned = true;
    if (gameMode == GameMode::Single) {
        // Saved before 80 overwrites it; startPlaying() puts this distance back.
        oriCamDis = GetCamDist();
        SetCamDist(80.0f);
        if (GameObject* copy = Place(HoleGameResources::GetPlayer(), spawnPos))
            player = copy->GetComponent<PlayerController>();
        Vector3 at = fortressPosition ? fortressPosition->GetPosition() : Vector3{0.0f};
        GameObject* fortress = Place(HoleGameResources::GetFotress(), at);
        // The projectile pool must come first: the first pool made registers as the projectile pool.
        Place(HoleGameResources::GetPoolingWeapon(), at);
        Place(HoleGameResources::GetPoolingHit(), at);
        PlaceFortress(fortress);
        SetGameConfig();
        time = SINGLE_TIME;
    } else if (gameMode == GameMode::Battle) {
        oriCamDis = GetCamDist();
        SetCamDist(80.0f);
        holes.clear();
        if (GameObject* copy = Place(HoleGameResources::GetHoles(), spawnPos)) {
            holesParent = copy->GetTransform();
            // Entries start in child order; SortHoles() later reorders this same list.
            for (Transform* child : copy->GetTransform()->Children())
                holes.push_back(child->GetGameObject()->GetComponent<HoleController>());
        }
        SetGameConfig();
        time = BATTLE_TIME;
    } else {
        // Any other mode places nothing and skips startPlaying(), yet `spawned` is still emitted
        // below.
        spawned = false;
    }
    if (spawned)
        StartPlaying();
    events.spawned.Emit(gameMode);
    MusicsManager::Get()->PlayBackgroundMusic(false);
}

// The many short tweens of a match should not grow the tween pool while playing.
void GameManager::ReserveTweens() {
    Tween::SetCapacity(500, 100);
}

void GameManager::SetGameConfig() {
    Screen::sleepTimeout = Screen::NEVER_SLEEP;
    Application::targetFrameRate = 60;
    Application::vSyncCount = 1;
}

void GameManager::StartPlaying() {
    StartCoroutine(startPlaying());
}

// Takes 1.5 seconds of game time up to `ready`. Damping goes on in the same step as the distance,
// so the camera eases back from 80. Battle ranks the holes before `ready`, so its listeners can
// already read them.
Routine GameManager::startPlaying() {
    co_await WaitForSeconds{0.5f};
    SetCamDamping(1.0f);
    Debug::LogDebug("Set cam dist");
    SetCamDist(oriCamDis);
    co_await WaitForSeconds{1.0f};
    if (PlayerController* p = player.Get())
        p->SetCurrentBuildPoint(p->score);
    if (gameMode == GameMode::Battle)
        SortHoles();
    events.ready.Emit(gameMode);
    if (gameMode == GameMode::Single)
        if (PlayerController* p = player.Get())
            p->InitUpgrade();
}

void GameManager::ContinuePlaying(int seconds) {
    // Half of the mode's length: 45 in Battle, 60 in Single.
    if (seconds == 0)
        seconds = time / 2;
    // Two clock routines would both lower `curTime`, taking two seconds off for each one played.
    if (startTimeCountIE)
        StopCoroutine(startTimeCountIE);
    startTimeCountIE = StartCoroutine(startTimeCount(seconds));
}

// Stops the ticking only; `isPlay`, `isMove` and `curTime` keep their values.
void GameManager::StopPlaying() {
    if (startTimeCountIE)
        StopCoroutine(startTimeCountIE);
}

// The first Tick() comes before any wait, so a clock of 30 shows 29 at once, reaches 0 after 29
// seconds and expires on the tick after that, 30 seconds in.
Routine GameManager::startTimeCount(int seconds) {
    isPlay = true;
    isMove = true;
    isBreak = false;
    curTime = seconds;
    while (true) {
        if (!Tick())
            co_return;
        co_await WaitForSeconds{1.0f};
    }
}

bool GameManager::Tick() {
    if (curTime <= 0) {
        // Expiry decides something only in the second half. Single goes to the final fight. Battle
        // expires twice: the first time raises `timeOut` and leaves the match open for another
        // ContinuePlaying(), the second ends it.
        if (isHalfTime) {
            if (gameMode == GameMode::Battle) {
                if (isTimeOut) {
                    EndMatch();
                } else {
                    isTimeOut = true;
                    events.timeOut.Emit();
                }
            } else {
                FightPlayer();
            }
        }
        Debug::Log("Time Out");
        // Reached on expiry alone. The stops for half time, the robot's arrival and a worn-down
        // robot return earlier, without `clockStopped`.
        isPlay = false;
        isMove = false;
        events.clockStopped.Emit();
        return false;
    }
    curTime--;
    MatchContext::Current().clockSeconds = curTime;
    events.clockTicked.Emit(curTime);

    float half = static_cast<float>(time) * 0.5f;
    // In Battle half is 45, so the warning counts 5 down to 0 as the clock goes from 50 to 45, and
    // 45 itself starts the break. `isHalfTime` must be set before the clock is resumed: otherwise
    // the next tick, at 44, would stop it for the break again.
    if (!isHalfTime && static_cast<float>(curTime) <= half + 5.0f) {
        events.halfTimeNear.Emit(static_cast<float>(curTime) - half);
        if (static_cast<float>(curTime) <= half) {
            // The break holds every hole, the rivals as much as the player, until play resumes.
            isBreak = true;
            events.halfTime.Emit();
            return false;
        }
    }

    if (gameMode == GameMode::Single) {
        // With `robotTime` at 30 this notice comes at 44 seconds and the countdown sound at 33;
        // the flags keep each to one time.
        if (!isNoticeRobot1 && curTime <= robotTime + 14) {
            isNoticeRobot1 = true;
            events.robotNear.Emit(true);
        }
        // Seconds until the robot comes; below zero once it is there, so 29 left gives -1.
        events.robotClockTicked.Emit(curTime - robotTime);
        if (!isNoticeRobot2 && curTime <= robotTime + 3) {
            MusicsManager::Get()->PlayCountDown(true);
            isNoticeRobot2 = true;
            events.robotComing.Emit();
        }
        if (isRobot) {
            if (RobotWornDown()) {
                // The shared clock drops to 0, while `curTime` keeps the seconds left for
                // TakeResult() to copy.
                MatchContext::Current().clockSeconds = 0;
                FightPlayer();
                return false;
            }
        } else if (curTime <= robotTime) {
            // The clock ends here; fightRobot() starts it again after the introduction.
            RobotArrive();
            return false;
        }
        if (curTime < robotTime)
            events.robotNear.Emit(false);
    }
    return true;
}

void GameManager::OnScoreChanged() {
    if (gameMode != GameMode::Battle)
        return;
    SortHoles();
    events.ranksChanged.Emit();
}

// `eatenBy` has to be set before EndMatch(), because TakeResult() reads it there.
void GameManager::OnPlayerEaten(HoleController* eater) {
    eatenBy = eater;
    EndMatch();
    StopPlaying();
}

void GameManager::EndMatch() {
    if (isOver) {
        Debug::LogWarning("The match is already over");
        return;
    }
    // Set before the event goes out, so a listener that calls EndMatch() again is turned away.
    isOver = true;
    if (gameMode == GameMode::Battle)
        SortHoles();
    TakeResult();
    events.over.Emit();
}

// The health goes in first, since EndMatch() emits `over` and its listeners may read the result.
// TakeResult() leaves these two fields alone.
void GameManager::EndRobotFight(float robotHealth, float robotMaxHealth) {
    result.robotHealth = robotHealth;
    result.robotMaxHealth = robotMaxHealth;
    EndMatch();
}

HoleStanding GameManager::StandingOf(HoleController& hole) {
    return HoleStanding{hole.holeIndex,
                        hole.GetPlayerName(),
                        GetHoleColor(hole.holeIndex),
                        hole.score,
                        hole.kill,
                        gameMode == GameMode::Battle ? hole.rank : 1};
}

// May run twice, once for an early Result() and again from EndMatch(), so the list and `eatenBy`
// are emptied before being filled. Standings follow the present order of `holes`, which is rank
// order once SortHoles() has run.
void GameManager::TakeResult() {
    resultTaken = true;
    result.mode = gameMode;
    result.curTime = curTime;
    result.standings.clear();
    if (gameMode == GameMode::Battle) {
        for (auto& ref : holes)
            if (HoleController* hole = ref.Get())
                result.standings.push_back(StandingOf(*hole));
    } else if (PlayerController* p = player.Get()) {
        result.standings.push_back(StandingOf(*p));
    }
    if (PlayerController* p = player.Get())
        result.player = StandingOf(*p);
    result.eatenBy.reset();
    if (HoleController* eater = eatenBy.Get(); eater && gameMode == GameMode::Battle)
        result.eatenBy = StandingOf(*eater);
}

// Sorts `holes` in place and numbers it from 1: scores 10, 30, 20 become 30, 20, 10 with ranks 1,
// 2, 3. A reference whose hole is gone counts as score 0 and still uses up a rank number.
void GameManager::SortHoles() {
    if (holes.empty())
        return;
    // Highest score first; equal scores keep no particular order.
    std::sort(holes.begin(), holes.end(), [](const Ref<HoleController>& a, const Ref<HoleController>& b) {
        int sa = a ? a->score : 0;
        int sb = b ? b->score : 0;
        return sb < sa;
    });
    for (size_t i = 0; i < holes.size(); i++)
        if (HoleController* hole = holes[i].Get())
            hole->rank = static_cast<int>(i) + 1;
}

// The index is a place in the current order, not a fixed identity: after a sort, 0 is the leader.
// The result can also be null for a valid index whose hole is gone.
HoleController* GameManager::GetHole(int index) {
    if (index < 0 || index >= static_cast<int>(holes.size())) {
        Debug::LogError(fmt::format("No hole {}", index));
        return nullptr;
    }
    return holes[index].Get();
}

// Valid indices are 0 to 8; others are logged and get white, so callers always have a colour to
// show.
std::string GameManager::GetHoleColor(int index) {
    if (index < 0 || index >= HOLE_COLOR_COUNT) {
        Debug::LogError(fmt::format("Invalid index: {}", index));
        return "ffffff";
    }
    return holeColors[index];
}

// Five or more active holes change nothing; at four or fewer the remaining rivals turn Smart. A
// hole still active while it reports its own end is counted too.
void GameManager::CheckHoles() {
    if (gameMode == GameMode::Single)
        return;
    auto active = [](const Ref<HoleController>& h) { return h && h->GetGameObject()->IsActiveInHierarchy(); };
    if (std::count_if(holes.begin(), holes.end(), active) >= 5)
        return;
    // The exact type test leaves out the player and classes derived from HoleOpponentController,
    // and makes the static_cast valid. active() comes first because it also rules out null.
    for (auto& hole : holes)
        if (HoleController* h = hole.Get(); active(hole) && typeid(*h) == typeid(HoleOpponentController))
            static_cast<HoleOpponentController*>(h)->SetIntelligent(HoleIntelligence::Smart);
}

void GameManager::SetPlayer(PlayerController* value) {
    player = value;
}

PlayerController* GameManager::GetPlayer() {
    return instance ? instance->player.Get() : nullptr;
}

// Applies what `pause` returns rather than `scale` itself, so a scale asked for during a pause
// goes through the same place as the reasons holding it.
void GameManager::SetTimeScale(float scale) {
    Time::timeScale = pause.SetScale(scale);
}

void GameManager::Pause(PauseReason why) {
    Time::timeScale = pause.Hold(why);
}

void GameManager::Resume(PauseReason why) {
    Time::timeScale = pause.Release(why);
}
