#include "screens/hud/CanvasManager.h"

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
void CanvasManager::OpenWinGame(bool) {}
void CanvasManager::OpenLoseGame(bool) {}
void CanvasManager::OpenTimeOut(bool) {}
void CanvasManager::OpenHalfTime(bool) {}
void CanvasManager::SetTextPoint(int, bool) {}
void CanvasManager::OpenLeaderBoard(bool) {}
void CanvasManager::PlayAnimRobotComing() {}
void CanvasManager::PlayAnimRobotComing10s(bool) {}
void CanvasManager::PlayTutorArrow() {}
void CanvasManager::StopTutorArrow() {}
void CanvasManager::PlayTutorRobotArrived(bool) {}
void CanvasManager::PlayTutorFightBoss(bool) {}
void CanvasManager::PlayTutorBuildFortress(bool) {}
void CanvasManager::StartTutorClick(bool) {}
bool CanvasManager::GetTutorMove() const {
    return false;
}
void CanvasManager::StartTutorMove(bool, bool) {}
void CanvasManager::OpenButtonsFight(bool) {}
void CanvasManager::OpenNoInternet(bool) {}
void CanvasManager::OpenLoadingAds(bool) {}
void CanvasManager::LoadScene(int) {}
