#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class VirtualCamera;

// The level's set of virtual cameras, switched on and off by index; the brain blends to
// whichever is live.
class CameraController : public Component {
public:
    std::vector<Ref<VirtualCamera>> cameras;

    // The camera at that index, or null (an empty entry, or an index outside the list, which is
    // reported).
    VirtualCamera* GetCamera(int offset) const;
    // Activates or deactivates the scene object of the camera at that index, if there is one.
    void SetCamera(int offset, bool isActive);

private:
    bool InRange(int offset) const;
};
