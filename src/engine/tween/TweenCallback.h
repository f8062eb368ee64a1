#pragma once

#include "engine/tween/SmallFunction.h"

// What tweens call back on start, update, loop end, completion and kill; captures of up to 48 bytes
// are stored without allocating.
using TweenCallback = SmallFunction<void()>;
