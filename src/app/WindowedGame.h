#pragma once

#include "app/CommandLine.h"

// Whether a display is there to open a window on (or the offscreen video driver was asked for).
bool HasDisplay();

// The game in a window: opens the scene named on the command line (default City) and runs until the
// window closes. With --screenshot it renders `frames` frames at a fixed step and writes the last as a
// PNG. Returns the process exit code, or WINDOW_UNAVAILABLE when no window could be opened (the reason
// is logged) so that the caller can run the game headless instead.
inline constexpr int WINDOW_UNAVAILABLE = -1;
int RunWindowed(const CommandLine& cl);
