/*
 * Advances `distance` by speed and game time, resolves it against the path's ends, then places the
 * object there. Place derives the pose from `distance` alone, so a changed value shows at the next
 * placement. Without a path, nothing moves.
 */
#include "engine/path/SplinePathFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/path/SplinePath.h"

void SplinePathFollower::Start() {
    Place();
}

void SplinePathFollower::Place() {
    SplinePath* p = path.Get();
    if (!p)
        return;
    Vector3 position = p->GetPointAtDistance(distance, cursor);
    if (!faceDirection) {
        GetTransform()->SetPosition(position);
        return;
    }
    Quaternion rotation = p->GetRotationAtDistance(distance, cursor);
    // Multiplied on the right, so the half turn is about the object's own up axis.
    if (backwards)
        rotation = rotation * glm::angleAxis(glm::pi<float>(), Vec3::up);
    GetTransform()->SetPositionAndRotation(position, rotation);
}

void SplinePathFollower::Update() {
    SplinePath* p = path.Get();
    if (!p)
        return;
    float length = p->GetLength();
    distance += (backwards ? -speed : speed) * Time::deltaTime;
    if (p->closed || length <= 0.0f) {
        distance = p->Wrap(distance);
    } else if (distance > length || distance < 0.0f) {
        switch (endAction) {
        case EndAction::Loop:
            // Carries the overshoot over: with length 10, 10.3 becomes 0.3 and -0.3 becomes 9.7.
            distance = distance > length ? distance - length : distance + length;
            break;
        case EndAction::PingPong:
            backwards = distance > length;
            // Reflects the overshoot: 10.3 of 10 becomes 9.7.
            distance = backwards ? 2.0f * length - distance : -distance;
            break;
        case EndAction::Stop:
            distance = p->Wrap(distance);
            // The early return skips the usual placement below.
            Place();
            SetEnabled(false);
            return;
        case EndAction::Destroy:
            Object::Destroy(GetGameObject());
            return;
        }
    }
    Place();
}
