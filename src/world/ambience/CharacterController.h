#pragma once

// Smallest stand-in for a walking person's animation switch until the level ambience lands: the two
// animator values it sets, kept as fields.
#include "engine/core/Component.h"

class CharacterController : public Component {
public:
    float walk = 1.0f;
    float fall = 0.0f;

    virtual void SetWalk() {
        walk = 1.0f;
        fall = 0.0f;
    }
    virtual void SetFall() {
        walk = 0.0f;
        fall = 1.0f;
    }
};
