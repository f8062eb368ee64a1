#include "match/flow/GameManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "match/flow/HalfTimeCount.h"
#include "match/hole/HoleController.h"
#include "match/opponents/HoleOpponentController.h"
#include "match/player/PlayerController.h"
#include "match/resources/HoleGameResources.h"
#include "screens/hud/CanvasManager.h"
#include "services/audio/MusicsManager.h"
#include "services/save/DataGame.h"

#include <algorithm>
#include <fmt/format.h>

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
    instance = this;
    if (Transform* parent = spawnPosParent.Get(); parent && parent->GetChildCount() > 0) {
        int index = Random::Range(0, static_cast<int>(parent->GetChildCount()));
        Debug::Log(fmt::format("Spawn index: {}", index));
        spawnPos = parent->GetChild(index)->GetPosition();
    }
}

void GameManager::Start() {
    gameMode = DataGame::GetMode();
    isHalfTime = false;
    isRobot = false;
    Init();
    ReserveTweens();
}

void GameManager::OnDestroy() {
    if (instance.Get() == this)
        instance.Reset();
}

namespace {
// The getters have already reported a missing template.
GameObject* Place(const Prefab* prefab, const Vector3& position) {
    return prefab ? Instantiate(prefab, position, Quat::Identity()) : nullptr;
}
} // namespace

void GameManager::Init() {
    CanvasManager* canvas = CanvasManager::instance.Get();
    bool spawned = true;
    if (gameMode == GameMode::Single) {
        oriCamDis = GetCamDist();
        SetCamDist(80.0f);
        if (GameObject* copy = Place(HoleGameResources::GetPlayer(), spawnPos))
            player = copy->GetComponent<PlayerController>();
        Vector3 at = fortressPosition ? fortressPosition->GetPosition() : Vector3{0.0f};
        GameObject* fortress = Place(HoleGameResources::GetFotress(), at);
        // The projectile pool must come first: the first pool made registers as the projectile pool.
        Place(HoleGameResources::GetPoolingWeapon(), at);
        Place(HoleGameResources::GetPoolingHit(), at);
        (void)fortress; // the fortress's own behaviour arrives with the boss fight
        SetGameConfig();
        if (canvas) {
            canvas->OpenLeaderBoard(false);
            canvas->ShowFortressUI(true);
        }
        time = SINGLE_TIME;
    } else if (gameMode == GameMode::Battle) {
        oriCamDis = GetCamDist();
        SetCamDist(80.0f);
        holes.clear();
        if (GameObject* copy = Place(HoleGameResources::GetHoles(), spawnPos)) {
            holesParent = copy->GetTransform();
            for (Transform* child : copy->GetTransform()->Children())
                holes.push_back(child->GetGameObject()->GetComponent<HoleController>());
        }
        SetGameConfig();
        if (canvas) {
            canvas->OpenLeaderBoard(true);
            canvas->ShowFortressUI(false);
        }
        time = BATTLE_TIME;
    } else {
        spawned = false;
    }
    if (spawned)
        StartPlaying();
    if (canvas)
        canvas->Init();
    MusicsManager::Get()->PlayBackgroundMusic(false);
}

void GameManager::SetGameConfig() {
    Screen::sleepTimeout = Screen::NEVER_SLEEP;
    Application::targetFrameRate = 60;
    Application::vSyncCount = 1;
}

void GameManager::StartPlaying() {
    StartCoroutine(startPlaying());
}

Routine GameManager::startPlaying() {
    co_await WaitForSeconds{0.5f};
    SetCamDamping(1.0f);
    Debug::Log("Set cam dist");
    SetCamDist(oriCamDis);
    co_await WaitForSeconds{1.0f};
    CanvasManager* canvas = CanvasManager::instance.Get();
    if (PlayerController* p = player.Get())
        p->SetCurrentBuildPoint(p->score);
    if (canvas)
        canvas->ShowJoystick(true);
    if (gameMode == GameMode::Single) {
        if (PlayerController* p = player.Get())
            p->InitUpgrade();
        if (canvas) {
            canvas->PlayTutorBuildFortress(true);
            canvas->StartTutorMove(true, true);
        }
    } else if (canvas) {
        canvas->StartTutorMove(true, true);
        canvas->UpdateScore();
    }
}

void GameManager::ContinuePlaying(int seconds) {
    if (seconds == 0)
        seconds = time / 2;
    if (startTimeCountIE)
        StopCoroutine(startTimeCountIE);
    startTimeCountIE = StartCoroutine(startTimeCount(seconds));
}

void GameManager::StopPlaying() {
    if (startTimeCountIE)
        StopCoroutine(startTimeCountIE);
}

Routine GameManager::startTimeCount(int seconds) {
    isPlay = true;
    isMove = true;
    curTime = seconds;
    while (true) {
        if (!Tick())
            co_return;
        co_await WaitForSeconds{1.0f};
    }
}

bool GameManager::Tick() {
    CanvasManager* canvas = CanvasManager::instance.Get();
    if (curTime <= 0) {
        if (isHalfTime) {
            if (gameMode == GameMode::Battle) {
                if (isTimeOut) {
                    if (canvas)
                        canvas->OpenWinGame(true);
                } else {
                    isTimeOut = true;
                    if (canvas)
                        canvas->OpenTimeOut(true);
                }
            } else {
                FightPlayer();
            }
        }
        Debug::LogError("Time Out");
        isPlay = false;
        isMove = false;
        if (canvas) {
            canvas->StartTutorMove(false, false);
            canvas->ShowJoystick(false);
        }
        return false;
    }
    curTime--;
    CURRENT_TIME = curTime;
    if (canvas)
        canvas->SetTextTime(static_cast<float>(curTime));

    float half = static_cast<float>(time) * 0.5f;
    if (!isHalfTime && static_cast<float>(curTime) <= half + 5.0f) {
        HalfTimeCount* label = canvas ? canvas->halfTimeCount.Get() : nullptr;
        if (label) {
            label->GetGameObject()->SetActive(true);
            label->SetTime(static_cast<float>(curTime) - half);
        }
        if (static_cast<float>(curTime) <= half) {
            if (canvas)
                canvas->OpenHalfTime(true);
            if (label)
                label->GetGameObject()->SetActive(false);
            return false;
        }
    }

    if (gameMode == GameMode::Single) {
        if (!isNoticeRobot1 && curTime <= robotTime + 14) {
            isNoticeRobot1 = true;
            if (canvas)
                canvas->PlayAnimRobotComing10s(true);
        }
        if (canvas)
            canvas->SetRobotTime(static_cast<float>(curTime - robotTime));
        if (!isNoticeRobot2 && curTime <= robotTime + 3) {
            MusicsManager::Get()->PlayCountDown(true);
            isNoticeRobot2 = true;
            if (canvas)
                canvas->PlayAnimRobotComing();
        }
        if (isRobot) {
            if (RobotWornDown()) {
                CURRENT_TIME = 0;
                FightPlayer();
                return false;
            }
        } else if (curTime <= robotTime) {
            RobotArrive();
            return false;
        }
        if (curTime < robotTime && canvas)
            canvas->PlayAnimRobotComing10s(false);
    }
    return true;
}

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

HoleController* GameManager::GetHole(int index) {
    if (index < 0 || index >= static_cast<int>(holes.size())) {
        Debug::LogError(fmt::format("No hole {}", index));
        return nullptr;
    }
    return holes[index].Get();
}

std::string GameManager::GetHoleColor(int index) {
    if (index < 0 || index >= HOLE_COLOR_COUNT) {
        Debug::LogError(fmt::format("Invalid index: {}", index));
        return "ffffff";
    }
    return holeColors[index];
}

void GameManager::CheckHoles() {
    if (gameMode == GameMode::Single)
        return;
    auto active = [](const Ref<HoleController>& h) { return h && h->GetGameObject()->IsActiveInHierarchy(); };
    if (std::count_if(holes.begin(), holes.end(), active) >= 5)
        return;
    for (auto& hole : holes)
        if (active(hole) && typeid(*hole.Get()) == typeid(HoleOpponentController))
            static_cast<HoleOpponentController*>(hole.Get())->SetIntelligent(HoleIntelligence::Smart);
}

void GameManager::SetPlayer(PlayerController* value) {
    player = value;
}

PlayerController* GameManager::GetPlayer() {
    return instance ? instance->player.Get() : nullptr;
}

void GameManager::SetTimeScale(float scale) {
    Time::timeScale = scale;
}
