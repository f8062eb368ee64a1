/*
 * Gives the straight-line distance between this target's world position and a given camera
 * position.
 */
#include "world/cameras/CustomTarget.h"

#include "engine/core/Transform.h"

float CustomTarget::GetDistanceFromCamera(const Vector3& cameraPosition) const {
    return Vec3::Distance(GetTransform()->GetPosition(), cameraPosition);
}
