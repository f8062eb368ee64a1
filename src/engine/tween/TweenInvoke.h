#pragma once

#include "engine/tween/TweenCallback.h"

// Calls a tween's callback; anything it throws becomes an error line, so a faulty callback never
// leaves the game loop or stops the other tweens.
void InvokeTweenCallback(const TweenCallback& callback, const char* which);
