// The match camera's framing distance. Without a framing camera the distance reads as 0 and writes
// are ignored.
#include "engine/tween/Tween.h"
#include "match/flow/GameManager.h"

float GameManager::GetCamDist() const {
    return 0.0f;
}
void GameManager::SetCamDist(float) {}
void GameManager::SetCamDamping(float) {}
// The many short tweens of a match should not grow the tween pool while playing.
void GameManager::ReserveTweens() {
    Tween::SetCapacity(500, 100);
}
