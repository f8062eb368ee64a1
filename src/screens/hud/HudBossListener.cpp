// What the HUD does for Single's final act: the fortress and the robot report to it, and the match
// tells it about the robot phase and the final fight's weapon buttons.
#include "bossfight/fortress/BuildFortress.h"
#include "bossfight/robot/RobotController.h"
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"
#include "services/save/Balance.h"
#include "services/save/DataGame.h"

void CanvasManager::ListenToBoss() {
    MatchEvents& match = GameManager::events;
    RobotSignals& robot = RobotController::signals;
    FortressSignals& fortress = BuildFortress::signals;
    auto keep = [this](Connection c) { matchConnections.push_back(std::move(c)); };

    keep(match.robotArrivedHint.Connect([this](bool shown) {
        // The robot's hint takes the building hint's place.
        if (shown)
            PlayTutorBuildFortress(false);
        PlayTutorRobotArrived(shown);
    }));
    keep(match.fortressPanel.Connect([this](bool shown) { ShowFortressUI(shown); }));
    keep(match.fightHint.Connect([this](bool shown) { PlayTutorFightBoss(shown); }));
    keep(match.clickHint.Connect([this](bool shown) { StartTutorClick(shown); }));
    keep(match.weaponButtons.Connect([this](bool shown) { OpenButtonsFight(shown); }));
    keep(match.weaponsOffered.Connect([this](int level) { weapons.ShowWeaponsOffered(level); }));
    keep(match.weaponCount.Connect([this](int index, int count) { weapons.SetWeaponCount(index, count); }));
    keep(match.weaponSpent.Connect([this](int index) { weapons.DisableWeapon(index); }));

    keep(fortress.started.Connect([this](BuildFortress& f) {
        f.fortressUI = status.fortressUI;
        f.tutorArrow = tutorials.tutorArrow;
    }));
    keep(fortress.tutorArrowDone.Connect([this] { StopTutorArrow(); }));

    keep(robot.created.Connect([this](RobotController& r) { r.robotUI = status.robotUI; }));
    keep(robot.kicking.Connect([this] { OpenButtonsFight(false); }));
    keep(robot.gemsPaid.Connect(
        [this](int gems) { SetGem(Balance::AfterReward(DataGame::GetCurrentGem(), gems, "gems")); }));
}
