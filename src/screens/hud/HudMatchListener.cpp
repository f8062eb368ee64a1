// What the HUD does when the match and the player's hole report something. The HUD listens from
// the moment it wakes, before any match exists; the handlers call down into the HUD's own methods.
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"
#include "world/player/PlayerController.h"

void CanvasManager::ListenToMatch() {
    MatchEvents& match = GameManager::events;
    PlayerSignals& player = PlayerController::signals;
    auto keep = [this](Connection c) { matchConnections.push_back(std::move(c)); };

    keep(match.spawned.Connect([this](GameMode mode) {
        status.ShowRobotClock(mode == GameMode::Single);
        // Before the first move the clocks already say what they will count down from.
        if (GameManager* gm = GameManager::instance.Get()) {
            SetTextTime(static_cast<float>(gm->time));
            if (mode == GameMode::Single)
                SetRobotTime(static_cast<float>(gm->time - gm->robotTime));
        }
        if (mode == GameMode::Single) {
            OpenLeaderBoard(false);
            ShowFortressUI(true);
        } else if (mode == GameMode::Battle) {
            OpenLeaderBoard(true);
            ShowFortressUI(false);
        }
        Init();
    }));
    keep(match.ready.Connect([this](GameMode mode) {
        ShowJoystick(true);
        // Single's fortress reminder waits for the first points (MatchGoals).
        StartTutorMove(true, true);
        if (mode != GameMode::Single)
            UpdateScore();
    }));
    keep(match.clockTicked.Connect([this](int seconds) { SetTextTime(static_cast<float>(seconds)); }));
    keep(match.halfTimeNear.Connect([this](float seconds) { status.ShowHalfTimeCount(true, seconds); }));
    keep(match.halfTime.Connect([this] {
        OpenHalfTime(true);
        status.ShowHalfTimeCount(false, 0.0f);
    }));
    keep(match.timeOut.Connect([this] { OpenTimeOut(true); }));
    keep(match.clockStopped.Connect([this] {
        StartTutorMove(false, false);
        ShowJoystick(false);
    }));
    keep(match.over.Connect([this] { OpenWinGame(true); }));
    keep(match.ranksChanged.Connect([this] { UpdateScore(); }));
    keep(match.pointsLabel.Connect([this](int points, bool shown) { SetTextPoint(points, shown); }));
    keep(match.robotNear.Connect([this](bool near) { PlayAnimRobotComing10s(near); }));
    keep(match.robotClockTicked.Connect([this](int seconds) {
        SetRobotTime(static_cast<float>(seconds));
        // Once the robot is here there is nothing left to count down to.
        if (seconds <= 0)
            status.ShowRobotClock(false);
    }));
    keep(match.robotComing.Connect([this] { PlayAnimRobotComing(); }));

    keep(player.started.Connect([this](PlayerController& hole) {
        hole.joystick = status.joystick;
        hole.poolingPoint = status.poolingPoint;
        hole.poolingKill = status.poolingKill;
        hole.poolingSizeUp = status.poolingSizeUp;
    }));
    keep(player.pointsLabel.Connect([this](int points, bool shown) { SetTextPoint(points, shown); }));
    keep(player.tutorArrowDue.Connect([this] { PlayTutorArrow(); }));
    keep(player.stickIdle.Connect([this] { tutorials.OnStickIdle(); }));
    keep(player.stickPushed.Connect([this] { tutorials.OnStickPushed(); }));
    keep(player.networkMissing.Connect([this] { dialogs.Video().NoNetwork(); }));
    ListenToBoss();
}
