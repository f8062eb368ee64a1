#pragma once

#include "engine/input/KeyCode.h"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

// SDL's physical keys and pad controls to the engine's names (None / Count when not mapped).
KeyCode KeyFromSdl(SDL_Scancode code);
GamepadAxis AxisFromSdl(uint8_t axis);
GamepadButton ButtonFromSdl(uint8_t button);
