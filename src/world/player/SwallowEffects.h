#pragma once

#include "world/player/PooledEffect.h"

// The chosen swallow effect played where the player's hole swallows something, from the template
// "SwallowEffects/{id}" of the effect chosen in the saved state.
class SwallowEffects : public PooledEffect {
public:
    static constexpr const char* PATH = "SwallowEffects/{}";

    void Start() override;
    // The effect id the copies were made from (-1 before Start or when its template is missing).
    int Effect() const { return effect; }

private:
    int effect = -1;
};
