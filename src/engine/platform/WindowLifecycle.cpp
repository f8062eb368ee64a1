/*
 * Sorts SDL events into focus, pause and low-memory notifications. Focus is passed on each time it
 * is reported, while window visibility and app background events share one paused flag through
 * SetPaused, so the engine and AppEvents hear only real changes.
 */
#include "engine/platform/WindowLifecycle.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/AppEvents.h"

#include <SDL2/SDL.h>

void WindowLifecycle::SetPaused(bool value, Engine& engine) {
    // One action can raise several events, such as minimised and then hidden; the second finds the
    // flag already set and sends nothing.
    if (paused == value)
        return;
    // Set before anyone is notified, so a listener that asks IsPaused gets the new state.
    paused = value;
    engine.SendApplicationPause(value);
    AppEvents::StateChanged().Emit(value ? AppState::Background : AppState::Foreground);
}

void WindowLifecycle::Handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::isFocused = true;
            engine.SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::isFocused = false;
            engine.SendApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true, engine);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetPaused(false, engine);
            break;
        default:
            break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true, engine);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false, engine);
        break;
    case SDL_APP_LOWMEMORY:
        AppEvents::LowMemory().Emit();
        break;
    default:
        break;
    }
}
