#pragma once

#include "engine/core/EngineSystem.h"

// Advances every active ParticleSystem once per frame (after Update, before LateUpdate).
class ParticleSimulation : public EngineSystem {
public:
    void Update(float deltaTime, float unscaledDeltaTime) override;
};
