/*
 * Puts the shared frame clock back to the same start values that Time.h gives.
 */
#include "engine/core/Time.h"

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    maximumDeltaTime = 0.3333f;
    time = unscaledTime = fixedTime = realtimeSinceStartup = 0.0;
    frameCount = fixedStepCount = 0;
    inFixedTimeStep = false;
}
