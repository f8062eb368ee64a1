// The tutorial prompts: moving, building the fortress, the way to it, the robot and the fight.
#include "screens/hud/HudTutorials.h"

#include "match/flow/GameManager.h"
#include "screens/hud/HudWidgets.h"

using namespace HudWidgets;

void HudTutorials::PlayAnimRobotComing() {
    SetShown(animRobotComming, true);
}
void HudTutorials::PlayAnimRobotComing10s(bool isActive) {
    SetShown(animRobotComming10s, isActive);
}
void HudTutorials::PlayTutorArrow() {
    SetShown(tutorArrow, true);
}
void HudTutorials::StopTutorArrow() {
    SetShown(tutorArrow, false);
}
void HudTutorials::PlayTutorRobotArrived(bool isActive) {
    Toggle(tutorBossArrived, isActive);
}
void HudTutorials::PlayTutorFightBoss(bool isActive) {
    Toggle(tutorFightBoss, isActive);
}
void HudTutorials::PlayTutorBuildFortress(bool isActive) {
    Toggle(tutorBuildFortress, isActive);
}
bool HudTutorials::GetTutorMove() const {
    return tutorMove && tutorMove->IsActiveInHierarchy();
}

void HudTutorials::StartTutorMove(bool isActive, bool isStartGame) {
    SetShown(tutorMove, isActive);
    if (!isActive && isStartGame)
        if (GameManager* gm = GameManager::instance.Get())
            gm->ContinuePlaying(gm->time);
}

void HudTutorials::OnStickIdle() {
    GameManager* gm = GameManager::instance.Get();
    bool gmMove = gm && gm->isMove;
    if (GetTutorMove() && !gmMove)
        StartTutorMove(false, false);
    else if (!GetTutorMove() && gmMove)
        StartTutorMove(true, true);
}

void HudTutorials::OnStickPushed() {
    GameManager* gm = GameManager::instance.Get();
    if (GetTutorMove())
        StartTutorMove(false, !(gm && gm->isPlay));
}
