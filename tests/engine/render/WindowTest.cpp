/*
 * Opens hidden SDL windows and checks what passes between them and the engine's global state.
 * While a window is open, Screen holds its drawable size and the application is not headless;
 * ApplySettings carries Screen::sleepTimeout over to SDL's screen saver switch. The second test
 * pushes made-up events on SDL's queue, which PollEvents then delivers.
 */
#include "engine/render/Window.h"
#include "engine/core/Screen.h"
#include "support/Harness.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

// The window keeps the screen size current in drawable pixels and honours the sleep setting.
TEST(WindowSettings, ScreenSizeAndSleepFollowTheWindow) {
    Harness h;
    Window window;
    Window::Options options;
    options.width = 300;
    options.height = 500;
    options.hidden = true;
    if (!window.Open(options))
        GTEST_SKIP() << "no GL context";
    EXPECT_EQ(Screen::width, window.DrawableWidth());
    EXPECT_EQ(Screen::height, window.DrawableHeight());
    // The ratio is compared, not the size, because a high-density display may give more pixels:
    // 600 by 1000 is still 0.6.
    EXPECT_EQ(static_cast<float>(window.DrawableWidth()) / window.DrawableHeight(), 300.0f / 500.0f);
    EXPECT_FALSE(Application::isHeadless);

    // The timeout is global, so it is put back below for later tests.
    int sleepWas = Screen::sleepTimeout;
    Screen::sleepTimeout = Screen::NEVER_SLEEP;
    window.ApplySettings();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Screen::sleepTimeout = Screen::SYSTEM_SETTING;
    window.ApplySettings();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    Screen::sleepTimeout = sleepWas;

    window.Close();
    EXPECT_TRUE(Application::isHeadless);
}

// Listeners see every event, and one removed sees no more.
TEST(WindowSettings, EventsReachListenersUntilRemoved) {
    Harness h;
    Window window;
    Window::Options options;
    options.hidden = true;
    options.width = options.height = 64;
    if (!window.Open(options))
        GTEST_SKIP() << "no GL context";
    int seen = 0;
    int id = window.AddEventListener([&](const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_SPACE)
            seen++;
    });
    // Pushing just queues the event; the listener hears of it in PollEvents.
    auto press = [] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_SPACE;
        SDL_PushEvent(&e);
    };
    press();
    window.PollEvents();
    EXPECT_EQ(seen, 1);
    window.RemoveEventListener(id);
    press();
    window.PollEvents();
    EXPECT_EQ(seen, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window.PollEvents();
    EXPECT_TRUE(window.QuitRequested());
}
