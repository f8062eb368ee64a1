#include "screens/hud/CanvasManager.h"

#include "bossfight/fortress/FortressProgressUI.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "match/flow/GameManager.h"
#include "services/ads/AdManager.h"

namespace {
void SetShown(GameObject* go, bool isActive) {
    if (go)
        go->SetActive(isActive);
}
// The tutorials only change when their own flag differs.
void Toggle(GameObject* go, bool isActive) {
    if (go && go->IsActiveSelf() != isActive)
        go->SetActive(isActive);
}
} // namespace

CanvasManager::CanvasManager() = default;
CanvasManager::~CanvasManager() = default;

void CanvasManager::Awake() {
    if (!instance)
        instance = this;
}
void CanvasManager::Start() {}
void CanvasManager::Update() {}
void CanvasManager::FixedUpdate() {}
void CanvasManager::OnDestroy() {
    if (instance.Get() == this)
        instance.Reset();
}

void CanvasManager::Init() {}
void CanvasManager::SetTextTime(float) {}
void CanvasManager::SetRobotTime(float) {}
void CanvasManager::UpdateScore() {}
void CanvasManager::UpdateFinalScore() {}
void CanvasManager::OpenWinGame(bool isOpen) {
    GameManager* gm = GameManager::instance.Get();
    if (gm)
        gm->isPlay = !isOpen;
    AdManager::Instance()->ShowInterstitial("EndGame");
    if (!gm)
        return;
    if (gm->gameMode == GameMode::Battle) {
        SetShown(dialogMatchOver, isOpen);
        if (isOpen)
            UpdateFinalScore();
    } else if (gm->gameMode == GameMode::Single) {
        SetShown(dialogMatchOver, isOpen);
    }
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

void CanvasManager::SetTextPoint(int, bool) {}
void CanvasManager::SetFortressUI(FortressProgressUI* ui) {
    fortressUI = ui;
}
FortressProgressUI* CanvasManager::GetFortressUI() const {
    return fortressUI.Get();
}
void CanvasManager::OpenLeaderBoard(bool isOpen) {
    SetShown(leaderBoardParent, isOpen);
}
void CanvasManager::PlayAnimRobotComing() {
    SetShown(animRobotComming, true);
}
void CanvasManager::PlayAnimRobotComing10s(bool isActive) {
    SetShown(animRobotComming10s, isActive);
}
void CanvasManager::PlayTutorArrow() {
    SetShown(tutorArrow, true);
}
void CanvasManager::StopTutorArrow() {
    SetShown(tutorArrow, false);
}
void CanvasManager::PlayTutorRobotArrived(bool isActive) {
    Toggle(tutorBossArrived, isActive);
}
void CanvasManager::PlayTutorFightBoss(bool isActive) {
    Toggle(tutorFightBoss, isActive);
}
void CanvasManager::PlayTutorBuildFortress(bool isActive) {
    Toggle(tutorBuildFortress, isActive);
}
void CanvasManager::StartTutorClick(bool isActive) {
    SetShown(tutorClick, isActive);
}
bool CanvasManager::GetTutorMove() const {
    return tutorMove && tutorMove->IsActiveInHierarchy();
}

void CanvasManager::StartTutorMove(bool isActive, bool isStartGame) {
    SetShown(tutorMove, isActive);
    if (!isActive && isStartGame)
        if (GameManager* gm = GameManager::instance.Get())
            gm->ContinuePlaying(gm->time);
}

void CanvasManager::OpenButtonsFight(bool) {}
void CanvasManager::OpenNoInternet(bool isOpen) {
    SetShown(panelNoInternet, isOpen);
}
void CanvasManager::OpenLoadingAds(bool isOpen) {
    SetShown(panelLoadingAds, isOpen);
}
void CanvasManager::LoadScene(int) {}
void CanvasManager::ShowJoystick(bool) {}
void CanvasManager::ShowFortressUI(bool isActive) {
    if (FortressProgressUI* ui = fortressUI.Get())
        ui->GetGameObject()->SetActive(isActive);
}
