#include "match/flow/GameManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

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

void GameManager::Start() {}

void GameManager::OnDestroy() {
    if (instance.Get() == this)
        instance.Reset();
}

void GameManager::StartPlaying() {}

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

Routine GameManager::startPlaying() {
    co_return;
}

Routine GameManager::startTimeCount(int seconds) {
    isPlay = true;
    isMove = true;
    curTime = seconds;
    co_return;
}

void GameManager::SortHoles() {}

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

void GameManager::CheckHoles() {}

PlayerController* GameManager::GetPlayer() {
    return instance ? instance->player.Get() : nullptr;
}

float GameManager::GetCamDist() const {
    return 0.0f;
}
void GameManager::SetCamDist(float) {}

void GameManager::RobotArrive() {}
void GameManager::RobotArrived() {}
void GameManager::FightPlayer() {}
void GameManager::InitWeapon() {}
void GameManager::DealDamage(int) {}
void GameManager::StopDealDamage(int) {}
void GameManager::StartDamage() {}
void GameManager::StopDamage() {}
void GameManager::Lightning() {}
void GameManager::SetTimeScale(float scale) {
    Time::timeScale = scale;
}
void GameManager::PlayerDead() {}
void GameManager::Init() {}
void GameManager::SetGameConfig() {}
