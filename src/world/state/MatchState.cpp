/*
 * Reads and writes the match camera's distance and damping through one lookup that copes with a
 * missing camera or body, so these calls need no check beforehand.
 */
#include "world/state/MatchState.h"

#include "engine/camera/FramingTransposer.h"
#include "engine/camera/VirtualCamera.h"

namespace {
FramingTransposer* Transposer(const Ref<VirtualCamera>& cam) {
    VirtualCamera* camera = cam.Get();
    return camera ? camera->GetTransposer() : nullptr;
}
} // namespace

float MatchState::GetCamDist() const {
    FramingTransposer* body = Transposer(cam);
    return body ? body->cameraDistance : 0.0f;
}

void MatchState::SetCamDist(float distance) {
    if (FramingTransposer* body = Transposer(cam))
        body->cameraDistance = distance;
}

// One value goes to all three axes, replacing any separate settings they had.
void MatchState::SetCamDamping(float damping) {
    if (FramingTransposer* body = Transposer(cam)) {
        body->xDamping = damping;
        body->yDamping = damping;
        body->zDamping = damping;
    }
}
