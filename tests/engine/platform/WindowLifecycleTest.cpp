/*
 * Feeds hand-made SDL events through WindowLifecycle::Handle and checks the results in three
 * places: the component callbacks, the AppEvents signals and the Application::isFocused flag.
 * Listener and the two connected lambdas only record, so the whole sequence is compared at the
 * end.
 */
#include "engine/platform/WindowLifecycle.h"
#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/platform/AppEvents.h"
#include "support/Harness.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Writes down the application notifications a component hears.
struct Listener : Component {
    std::vector<std::string> heard;
    void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
};

SDL_Event WindowEvent(Uint8 kind) {
    // Zeroed first, so the fields no test sets, such as windowID, are 0.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
}
} // namespace

TEST(WindowLifecycle, FocusMinimiseAndLowMemoryReachTheirNotifications) {
    Harness h;
    auto* listener = h.Create()->AddComponent<Listener>();
    std::vector<std::string> states;
    int lowMemory = 0;
    Connection state = AppEvents::StateChanged().Connect(
        [&](AppState s) { states.push_back(s == AppState::Foreground ? "foreground" : "background"); });
    Connection memory = AppEvents::LowMemory().Connect([&] { lowMemory++; });
    WindowLifecycle lifecycle;
    // Six events give four callbacks: HIDDEN after MINIMIZED and SHOWN after RESTORED add none.
    // Focus changes leave the states list alone, so it ends with just two entries.
    for (Uint8 kind : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN,
                       SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED})
        lifecycle.Handle(WindowEvent(kind), h.engine);
    SDL_Event low{};
    low.type = SDL_APP_LOWMEMORY;
    lifecycle.Handle(low, h.engine);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}))
        << "hiding a minimised window, or showing a restored one, changes nothing more";
    EXPECT_EQ(states, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_EQ(lowMemory, 1);
    EXPECT_TRUE(Application::isFocused);
}
