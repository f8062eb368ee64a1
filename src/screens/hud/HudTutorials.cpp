// The tutorial prompts: moving, building the fortress, the way to it, the robot and the fight.
#include "screens/hud/HudTutorials.h"

#include "match/flow/GameManager.h"
#include "screens/hud/HudWidgets.h"

using namespace HudWidgets;

void HudTutorials::PlayAnimRobotComing() {
    Want(Banner::RobotComing, true, COMING_SECONDS);
}
void HudTutorials::PlayAnimRobotComing10s(bool isActive) {
    // The clock says it again every second once the robot is near: a banner already passed stays gone.
    auto& w = wanted[static_cast<size_t>(Banner::RobotOnItsWay)];
    // A repeated call while the banner is wanted does not restart its four seconds, and one after
    // it has passed does nothing. Passing false withdraws the banner but leaves onItsWayShown set,
    // so it is not announced twice.
    if (isActive && !w.on && !onItsWayShown)
        Want(Banner::RobotOnItsWay, true, ON_ITS_WAY_SECONDS);
    else if (!isActive)
        Want(Banner::RobotOnItsWay, false);
    onItsWayShown = onItsWayShown || isActive;
}
void HudTutorials::PlayTutorArrow() {
    SetShown(tutorArrow, true);
}
void HudTutorials::StopTutorArrow() {
    SetShown(tutorArrow, false);
}
void HudTutorials::PlayTutorRobotArrived(bool isActive) {
    Want(Banner::RobotArrived, isActive);
    if (isActive) {
        // The robot is here: what announced it is over.
        Want(Banner::RobotOnItsWay, false);
        Want(Banner::RobotComing, false);
    }
}
void HudTutorials::PlayTutorFightBoss(bool isActive) {
    Want(Banner::FightBoss, isActive);
}
void HudTutorials::PlayTutorBuildFortress(bool isActive) {
    Want(Banner::BuildFortress, isActive);
}

// Time runs for every passing banner, even one covered by a more urgent one: if RobotOnItsWay and
// RobotComing are wanted together, the first has about one second left when the second ends.
void HudTutorials::Update(float realSeconds) {
    bool changed = false;
    for (Wanted& w : wanted)
        if (w.on && w.secondsLeft > 0.0f) {
            w.secondsLeft -= realSeconds;
            if (w.secondsLeft <= 0.0f) {
                // The whole entry is reset because a zero time with the flag still on would mean a
                // banner that stays until taken back.
                w = Wanted{};
                changed = true;
            }
        }
    if (changed)
        ShowBanners();
}

std::optional<HudTutorials::Banner> HudTutorials::ShownBanner() const {
    // Searching from the last value down makes the enum's order the priority, so a new banner must
    // be placed by urgency and BANNER_COUNT raised with it.
    for (int i = BANNER_COUNT - 1; i >= 0; i--)
        if (wanted[static_cast<size_t>(i)].on)
            return static_cast<Banner>(i);
    return std::nullopt;
}

void HudTutorials::Want(Banner banner, bool on, float seconds) {
    // This replaces the old entry, so wanting a banner again starts its time afresh.
    wanted[static_cast<size_t>(banner)] = Wanted{on, on ? seconds : 0.0f};
    ShowBanners();
}

Ref<GameObject>& HudTutorials::BannerObject(Banner banner) {
    switch (banner) {
    case Banner::BuildFortress:
        return tutorBuildFortress;
    case Banner::RobotOnItsWay:
        return animRobotComming10s;
    case Banner::RobotComing:
        return animRobotComming;
    case Banner::RobotArrived:
        return tutorBossArrived;
    case Banner::FightBoss:
        break;
    }
    return tutorFightBoss;
}

void HudTutorials::ShowBanners() {
    std::optional<Banner> shown = ShownBanner();
    for (int i = 0; i < BANNER_COUNT; i++)
        Toggle(BannerObject(static_cast<Banner>(i)), shown && static_cast<int>(*shown) == i);
}

bool HudTutorials::GetTutorMove() const {
    return tutorMove && tutorMove->IsActiveInHierarchy();
}

void HudTutorials::StartTutorMove(bool isActive, bool isStartGame) {
    SetShown(tutorMove, isActive);
    // Only hiding with isStartGame set resumes the match, from the time it currently holds; when
    // showing, that argument has no effect.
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
