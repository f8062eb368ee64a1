#pragma once

union SDL_Event;
class Engine;

// Turns the window's and the system's SDL events into the application's notifications: focus
// reaches every component's OnApplicationFocus; minimising (or going to the background) pauses the
// application (OnApplicationPause) and reports the Background state, restoring resumes it and
// reports Foreground; the low-memory event reaches AppEvents::LowMemory.
class WindowLifecycle {
public:
    void Handle(const SDL_Event& event, Engine& engine);
    bool IsPaused() const { return paused; }

private:
    void SetPaused(bool value, Engine& engine);
    bool paused = false;
};
