// The match camera's framing distance. A camera whose body stage is not a framing transposer reads
// as 0 and ignores writes.
#include "engine/camera/FramingTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "match/flow/GameManager.h"

namespace {
FramingTransposer* Transposer(const Ref<VirtualCamera>& cam) {
    VirtualCamera* camera = cam.Get();
    return camera ? camera->GetTransposer() : nullptr;
}
} // namespace

float GameManager::GetCamDist() const {
    FramingTransposer* body = Transposer(cam);
    return body ? body->cameraDistance : 0.0f;
}

void GameManager::SetCamDist(float distance) {
    if (FramingTransposer* body = Transposer(cam))
        body->cameraDistance = distance;
}

void GameManager::SetCamDamping(float damping) {
    if (FramingTransposer* body = Transposer(cam)) {
        body->xDamping = damping;
        body->yDamping = damping;
        body->zDamping = damping;
    }
}

// The many short tweens of a match should not grow the tween pool while playing.
void GameManager::ReserveTweens() {
    Tween::SetCapacity(500, 100);
}
