// The robot phase. Until the robot boss arrives in the game a Single match ends where the robot would
// come in: the holes stop and the result shows an untouched robot (no damage, no coins). The robot's
// end of the fight is to call EndRobotFight with its health.
#include "engine/core/GameObject.h"
#include "match/flow/GameManager.h"

namespace {
void EndSingleMatch(GameManager& gm) {
    gm.isMove = false;
    gm.isRobot = true;
    GameManager::events.pointsLabel.Emit(0, false);
    gm.EndMatch();
}
} // namespace

void GameManager::RobotArrive() {
    EndSingleMatch(*this);
}
void GameManager::RobotArrived() {}
void GameManager::FightPlayer() {
    EndSingleMatch(*this);
}
bool GameManager::RobotWornDown() const {
    return false;
}
void GameManager::InitWeapon() {}
void GameManager::DealDamage(int) {}
void GameManager::StopDealDamage(int) {}
void GameManager::StartDamage() {}
void GameManager::StopDamage() {}
void GameManager::Lightning() {}
void GameManager::PlayerDead() {}
