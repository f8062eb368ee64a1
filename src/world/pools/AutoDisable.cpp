/*
 * Counts down in frame time, then deactivates its object on the following update.
 */
#include "world/pools/AutoDisable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void AutoDisable::Update() {
    if (timeLeft > 0.0f)
        timeLeft -= Time::deltaTime;
    else
        GetGameObject()->SetActive(false);
}
