#pragma once

#include <functional>

// Work that must not hold up a frame (HTTP exchanges, library checks). The desktop runs it on a
// thread of its own; the browser has no threads here, so it runs it on the main thread between
// frames, and whatever it waits on must answer at once there.
void RunInBackground(std::function<void()> work);
// Whether work can wait on a long-lived loop of its own (a sender that sleeps between retries).
bool BackgroundLoopsAvailable();
