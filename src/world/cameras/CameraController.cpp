/*
 * Both public calls go through InRange, so a bad index is logged and then ignored. An empty entry
 * inside the list passes that check and is skipped without a log.
 */
#include "world/cameras/CameraController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <fmt/format.h>

bool CameraController::InRange(int offset) const {
    // The size is cast to int so that a negative offset is compared as a signed number.
    if (offset >= 0 && offset < static_cast<int>(cameras.size()))
        return true;
    Debug::LogError(fmt::format("Camera {0} null!!!", offset));
    return false;
}

VirtualCamera* CameraController::GetCamera(int offset) const {
    return InRange(offset) ? cameras[static_cast<size_t>(offset)].Get() : nullptr;
}

void CameraController::SetCamera(int offset, bool isActive) {
    if (!InRange(offset))
        return;
    if (VirtualCamera* cam = cameras[static_cast<size_t>(offset)].Get())
        cam->GetGameObject()->SetActive(isActive);
}
