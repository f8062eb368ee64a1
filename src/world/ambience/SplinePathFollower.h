#pragma once

// Smallest stand-in for the spline path follower until the level ambience lands: a component whose
// enabled flag says whether its object walks on along its path.
#include "engine/core/Component.h"

class SplinePathFollower : public Component {
public:
    float distance = 0.0f; // travelled along the path
};
