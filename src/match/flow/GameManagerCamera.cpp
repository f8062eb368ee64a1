// The match camera's framing distance. Without a framing camera the distance reads as 0 and writes
// are ignored.
#include "match/flow/GameManager.h"

float GameManager::GetCamDist() const {
    return 0.0f;
}
void GameManager::SetCamDist(float) {}
void GameManager::SetCamDamping(float) {}
void GameManager::ReserveTweens() {}
