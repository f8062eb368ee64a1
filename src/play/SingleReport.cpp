/*
 * Gathers the facts of a Single match and turns them into JSON or a piece of a progress line.
 * Signals fill in the fight's opening health, the gems and the outcome as they happen, while the
 * saved robot level and the closing state are read directly at the start and the end. The watch
 * therefore has to exist before the events it records are raised.
 */
#include "play/SingleReport.h"

#include "bossfight/fortress/BuildFortress.h"
#include "bossfight/robot/RobotController.h"
#include "engine/core/GameObject.h"
#include "match/flow/GameManager.h"
#include "services/save/DataGame.h"

#include <fmt/format.h>

namespace {
// Gives -1 when there is no manager or no robot, and otherwise drops the fraction, so 99.7 is
// reported as 99.
int RobotHealth() {
    GameManager* gm = GameManager::instance.Get();
    RobotController* robot = gm ? gm->robot.Get() : nullptr;
    return robot ? static_cast<int>(robot->GetHealth()) : -1;
}
} // namespace

// The handlers capture this object's address, so a copied or moved watch would not receive the
// events itself.
SingleReportWatch::SingleReportWatch() {
    // The shot budget is handed out as the final fight opens.
    connections.push_back(
        GameManager::events.weaponsOffered.Connect([this](int) { report.robotHealthAtFight = RobotHealth(); }));
    connections.push_back(RobotController::signals.gemsPaid.Connect([this](int gems) { report.gemsPaid += gems; }));
    connections.push_back(RobotController::signals.endGame.Connect([this](bool robotDefeated) {
        // The first end signal decides the outcome; later ones leave it as it is.
        if (report.outcome.empty())
            report.outcome = robotDefeated ? "won" : "lost";
    }));
}

void SingleReportWatch::Begin() {
    report.robotLevel = DataGame::GetRobotLevel();
}

void SingleReportWatch::Finish(GameManager& gm) {
    // Without a fortress both fields keep their zero defaults.
    if (BuildFortress* fortress = gm.buildFortress.Get()) {
        report.pointsToFortress = fortress->GetPoint();
        report.fortressLevel = fortress->GetCurrentSize();
    }
    report.robotHealthAtEnd = RobotHealth();
}

nlohmann::ordered_json SingleReportJson(const SingleReport& r) {
    // The ordered type writes the keys in the order they are inserted here.
    nlohmann::ordered_json j;
    j["pointsToFortress"] = r.pointsToFortress;
    j["fortressLevel"] = r.fortressLevel;
    j["robotLevel"] = r.robotLevel;
    j["robotHealthAtFight"] = r.robotHealthAtFight;
    j["robotHealthAtEnd"] = r.robotHealthAtEnd;
    j["outcome"] = r.outcome;
    j["gemsPaid"] = r.gemsPaid;
    return j;
}

std::string SingleProgress(GameManager& gm) {
    std::string line;
    if (BuildFortress* fortress = gm.buildFortress.Get())
        line += fmt::format(" | fortress L{} {} pts", fortress->GetCurrentSize(), fortress->GetPoint());
    // A robot whose object is switched off is left out of the line.
    if (RobotController* robot = gm.robot.Get(); robot && robot->GetGameObject()->IsActiveSelf())
        line += fmt::format(" | robot {}/{}", static_cast<int>(robot->GetHealth()),
                            static_cast<int>(robot->GetMaxHealth()));
    return line;
}
