#pragma once

#include "engine/core/Signal.h"

// The application's state as the platform reports it: the window came to the front or went away,
// and the system is short of memory.
enum class AppState { Foreground, Background };

class AppEvents {
public:
    static Signal<AppState>& StateChanged() {
        static Signal<AppState> signal;
        return signal;
    }
    static Signal<>& LowMemory() {
        static Signal<> signal;
        return signal;
    }
};
