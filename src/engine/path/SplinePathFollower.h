#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/path/SplinePath.h"

// Moves its object along a path at `speed` world units per second of game time, facing the way it
// goes. On a closed path it goes round for ever; at the end of an open one it does `endAction`.
// A mover: its transform changes every frame (drawn and measured as such, never baked as static).
class SplinePathFollower : public Component {
public:
    enum class EndAction { Loop, PingPong, Stop, Destroy };

    Ref<SplinePath> path;
    float speed = 2.0f;
    float distance = 0.0f; // travelled along the path
    EndAction endAction = EndAction::Loop;
    bool faceDirection = true;

    void Start() override;
    void Update() override;
    // Puts the object where `distance` says, without moving on.
    void Place();
    bool IsMovingBackwards() const { return backwards; }

private:
    bool backwards = false;
    SplinePath::Cursor cursor; // where along the path it was last placed
};
