#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
union SDL_Event;

// The game's SDL2 window with its OpenGL 3.3 core context. Handles quit, resize and F11 (fullscreen)
// itself and passes every event on to listeners (input, debug keys). Keeps Screen::width/height at the
// drawable size in pixels and honours Application::vSyncCount and Screen::sleepTimeout.
class Window {
public:
    struct Options {
        std::string title = "Sinkhole";
        int width = 720;
        int height = 1280;
        bool resizable = true;
        bool hidden = false;
        int multisamples = 0;    // of the window itself; the renderer smooths edges in its own buffer
        bool fitDisplay = false; // shrink to the largest 9:16 size that fits the display's usable area
        bool fullscreen = false; // start in fullscreen (F11 switches)
        bool vsync = true;       // the player's choice; off, the game never waits for the display
    };

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window and context; on failure logs why, returns false and leaves the window closed.
    bool Open(const Options& options);
    void Close();
    bool IsOpen() const { return context != nullptr; }

    void PollEvents();
    void Swap();
    // Applies the current vertical-sync and sleep settings when they changed.
    void ApplySettings();
    // Whether vertical sync was asked for and the driver took it (it may still not wait: see FramePacer).
    bool SwapWaits() const { return appliedSwapInterval > 0 && swapAccepted; }
    void ToggleFullscreen();
    bool IsFullscreen() const { return fullscreen; }
    // The size in points the window has, or had before it went fullscreen: what to open with next time.
    int WindowedWidth() const { return windowedWidth; }
    int WindowedHeight() const { return windowedHeight; }
    bool QuitRequested() const { return quitRequested; }
    void RequestQuit() { quitRequested = true; }

    int DrawableWidth() const { return drawableWidth; }
    int DrawableHeight() const { return drawableHeight; }
    // Drawable pixels per window point (2 on high-DPI screens): mouse positions come in points.
    float PixelScale() const;
    const std::string& VideoDriver() const { return driver; }
    SDL_Window* Handle() const { return window; }

    using Listener = std::function<void(const SDL_Event&)>;
    int AddEventListener(Listener listener);
    void RemoveEventListener(int id);

private:
    void RefreshSize();
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::string driver;
    int drawableWidth = 0;
    int drawableHeight = 0;
    bool fullscreen = false;
    bool vsyncAllowed = true;
    int windowedWidth = 0;
    int windowedHeight = 0;
    bool quitRequested = false;
    bool videoStarted = false;
    int appliedSwapInterval = -100;
    bool swapAccepted = false;
    int appliedSleep = -100;
    std::vector<std::pair<int, Listener>> listeners;
    int nextListener = 1;
};
