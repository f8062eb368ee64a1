#pragma once

#include "engine/core/Component.h"

// Hands a short-lived pooled effect back to its pool: it deactivates itself half a second after
// each activation.
class AutoDisable : public Component {
public:
    float timeLeft = 0.0f;
    const float timeStop = 0.5f;

    void OnEnable() override { timeLeft = timeStop; }
    void Update() override;
};
