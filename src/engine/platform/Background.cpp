/*
 * Gives each piece of work its own detached thread, never joined.
 */
#include "engine/platform/Background.h"

#include <thread>

void RunInBackground(std::function<void()> work) {
    std::thread(std::move(work)).detach();
}

bool BackgroundLoopsAvailable() {
    return true;
}
