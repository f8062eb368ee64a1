/*
 * Runs the window's life through SDL: Open starts the video system and finds a context the driver
 * accepts, and Close undoes it in reverse. Sizes flow one way, from SDL through RefreshSize into
 * Screen, after opening, on resize events and after a fullscreen switch. ApplySettings compares
 * the wanted settings with the last applied ones, so it is cheap to call often. Listeners live
 * apart from the window and stay registered when it is closed or reopened.
 */
#include "engine/render/Window.h"

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/render/GL.h"
#include "engine/render/WindowFit.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

Window::~Window() {
    Close();
}

bool Window::Open(const Options& options) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(fmt::format("Window: the video system did not start: {}", SDL_GetError()));
        return false;
    }
    videoStarted = true;
    driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden)
        flags |= SDL_WINDOW_HIDDEN;
    // With a usable area of 1920 x 1040 and a wanted 720 x 1280, the height limits the fit: 1040
    // high, and 1040 * 9 / 16 = 585 wide. If the display query fails, the wanted size stands.
    int width = options.width, height = options.height;
    if (options.fitDisplay) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            WindowSize fit = FitPortrait(usable.w, usable.h, options.width, options.height);
            width = fit.width;
            height = fit.height;
        }
    }
    // Tries the wanted multisampling first, then none. The attributes are global to SDL and must
    // be set before the window is created, so each pass resets them and makes a new window.
    for (int samples : {options.multisamples, 0}) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            GL_ES_CONTEXT ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GL_ES_CONTEXT ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags);
        if (window) {
            context = SDL_GL_CreateContext(window);
            if (context)
                break;
            SDL_DestroyWindow(window);
            window = nullptr;
        }
        // When no multisampling was asked for, both passes would be the same, so one is enough.
        if (samples == 0)
            break;
    }
    if (!context) {
        Debug::LogError(fmt::format("Window: no OpenGL 3.3 context ({} video): {}", driver, SDL_GetError()));
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    fullscreen = false;
    vsyncAllowed = options.vsync;
    quitRequested = false;
    // -100 is never a swap interval used here, so ApplySettings sets the interval anew on this
    // context even if the previous one had the same.
    appliedSwapInterval = appliedSleep = -100;
    // Must run before the fullscreen switch, so that the windowed size is on record to return to.
    RefreshSize();
    if (options.fullscreen)
        ToggleFullscreen();
    ApplySettings();
    Application::isHeadless = false;
    return true;
}

// The context goes before its window, and both before the video system. Handles are cleared on the
// way, so calling this twice or on a window that never opened does nothing.
void Window::Close() {
    if (context)
        SDL_GL_DeleteContext(context);
    context = nullptr;
    if (window)
        SDL_DestroyWindow(window);
    window = nullptr;
    if (videoStarted) {
        SDL_EnableScreenSaver();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted = false;
        Application::isHeadless = true;
    }
}

void Window::RefreshSize() {
    if (!window)
        return;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    Screen::width = drawableWidth;
    Screen::height = drawableHeight;
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    // Skipped in fullscreen, where the size is the display's and would overwrite the one to return
    // to.
    if (!fullscreen)
        windowedWidth = pointsWide, windowedHeight = pointsHigh;
    // Scaled from points to pixels: 110 at a scale of 2 gives 220. When the display gives no
    // value, Screen::dpi keeps its old one.
    float ddpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f)
        Screen::dpi = ddpi * PixelScale();
}

float Window::PixelScale() const {
    if (!window)
        return 1.0f;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return w > 0 ? static_cast<float>(drawableWidth) / w : 1.0f;
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            quitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
                RefreshSize();
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                Application::isFocused = true;
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Application::isFocused = false;
            break;
        case SDL_KEYDOWN:
            // Key repeats are ignored, so holding F11 switches only once.
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
                ToggleFullscreen();
            break;
        default:
            break;
        }
        // A copy: a listener may add or remove listeners.
        auto current = listeners;
        // Listeners run after the window's own handling, so on a resize they already see the new
        // Screen size. One removed during this loop still gets the current event; one added starts
        // with the next.
        for (auto& [id, listener] : current)
            listener(event);
    }
}

void Window::Swap() {
    if (window)
        SDL_GL_SwapWindow(window);
}

void Window::ApplySettings() {
    if (!context)
        return;
    // A vSyncCount above 1 still gives an interval of 1.
    int interval = vsyncAllowed && Application::vSyncCount > 0 ? 1 : 0;
    if (interval != appliedSwapInterval) {
        swapAccepted = SDL_GL_SetSwapInterval(interval) == 0;
        if (!swapAccepted && interval != 0)
            Debug::Log(fmt::format("Window: vertical sync is not available: {}", SDL_GetError()));
        // Stored even when the driver refused, so that the request and its log line are not
        // repeated on each call; swapAccepted keeps the outcome.
        appliedSwapInterval = interval;
    }
    if (Screen::sleepTimeout != appliedSleep) {
        if (Screen::sleepTimeout == Screen::NEVER_SLEEP)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
        appliedSleep = Screen::sleepTimeout;
    }
}

void Window::ToggleFullscreen() {
    if (!window)
        return;
    // The flag changes before the SDL calls because RefreshSize reads it: on entering, it leaves
    // the windowed size alone, and on leaving, that size is restored before being measured again.
    fullscreen = !fullscreen;
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Back to the size it had before, which not every window manager (or none) restores.
    if (!fullscreen && windowedWidth > 0 && windowedHeight > 0)
        SDL_SetWindowSize(window, windowedWidth, windowedHeight);
    RefreshSize();
}

// Ids count up from 1 and are not reused, so a stale id removes nothing.
int Window::AddEventListener(Listener listener) {
    listeners.emplace_back(nextListener, std::move(listener));
    return nextListener++;
}

void Window::RemoveEventListener(int id) {
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}
