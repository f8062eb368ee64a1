// The tutorial prompts: moving, building the fortress, the way to it, the robot and the fight.
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"
#include "screens/hud/HudWidgets.h"

using namespace HudWidgets;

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
// A missing prompt object counts as hidden, and so does one whose parent is inactive, since the
// check covers the whole hierarchy.
bool CanvasManager::GetTutorMove() const {
    return tutorMove && tutorMove->IsActiveInHierarchy();
}

void CanvasManager::StartTutorMove(bool isActive, bool isStartGame) {
    SetShown(tutorMove, isActive);
    // Only hiding with isStartGame set resumes the match, handing ContinuePlaying the manager's
    // own current time. When showing, the second flag has no effect.
    if (!isActive && isStartGame)
        if (GameManager* gm = GameManager::instance.Get())
            gm->ContinuePlaying(gm->time);
}

void CanvasManager::OnStickIdle() {
    GameManager* gm = GameManager::instance.Get();
    bool gmMove = gm && gm->isMove;
    // Brings the prompt in line with isMove and acts only on a difference. Hiding it here passes
    // false, so an idle stick never resumes the match.
    if (GetTutorMove() && !gmMove)
        StartTutorMove(false, false);
    else if (!GetTutorMove() && gmMove)
        StartTutorMove(true, true);
}

void CanvasManager::OnStickPushed() {
    GameManager* gm = GameManager::instance.Get();
    // The first push hides the prompt and also resumes a match that is not yet playing.
    if (GetTutorMove())
        StartTutorMove(false, !(gm && gm->isPlay));
}
