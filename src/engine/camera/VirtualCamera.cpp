/*
 * Keeps a process-wide list of enabled virtual cameras, from which Pick chooses the live one.
 * UpdateCamera moves the Transform and the noise clock, and GetState then adds the noise to a
 * copy. The shake therefore never reaches the Transform, and damping does not chase it.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraNoise.h"
#include "engine/camera/FramingTransposer.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace {
// Holds plain pointers without owning them, so OnDisable has to run before a camera is destroyed.
std::vector<VirtualCamera*>& Enabled() {
    static std::vector<VirtualCamera*> list;
    return list;
}
uint64_t nextStamp = 1;
} // namespace

void VirtualCamera::OnEnable() {
    // Enabling again takes a newer stamp, which lets a camera win back a tie.
    activationStamp = nextStamp++;
    Enabled().push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Enabled(), this);
}

FramingTransposer* VirtualCamera::GetTransposer() const {
    return GetComponent<FramingTransposer>();
}
CameraNoise* VirtualCamera::GetNoise() const {
    return GetComponent<CameraNoise>();
}

void VirtualCamera::UpdateCamera(float deltaTime) {
    if (FramingTransposer* body = GetTransposer(); body && body->IsEnabled())
        body->Step(*this, deltaTime);
    if (CameraNoise* noise = GetNoise(); noise && noise->IsEnabled())
        noise->Step(deltaTime);
}

CameraState VirtualCamera::GetState() const {
    Transform* t = GetTransform();
    CameraState s{t->GetPosition(), t->GetRotation(), fieldOfView};
    if (CameraNoise* noise = GetNoise(); noise && noise->IsEnabled()) {
        // Must precede the rotation noise, so the offset follows the unshaken camera's axes.
        s.position += s.rotation * noise->PositionOffset();
        s.rotation = s.rotation * Quat::Euler(noise->RotationOffset());
    }
    return s;
}

VirtualCamera* VirtualCamera::Pick() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : Enabled()) {
        if (!c->IsActiveAndEnabled())
            continue;
        // Stamps are unique, so list order does not matter: at priority 10, stamp 5 beats stamp 3,
        // while priority 20 beats both.
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->activationStamp > best->activationStamp))
            best = c;
    }
    return best;
}
