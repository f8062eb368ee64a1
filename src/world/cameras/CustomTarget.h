#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Marks the object the screen-edge arrow points at.
class CustomTarget : public Component {
public:
    float GetDistanceFromCamera(const Vector3& cameraPosition) const;
};
