#pragma once

#include "world/player/PooledEffect.h"

// The burst round the player's hole when it reaches a new size level, from the template at PATH.
class LevelUpBurst : public PooledEffect {
public:
    static constexpr const char* PATH = "Effects/LevelUp";

    LevelUpBurst() { copies = 2; }
    void Start() override;
};
