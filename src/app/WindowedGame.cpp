/*
 * Runs the game in a window, or renders a few frames and saves one picture. RunWindowed sets up
 * the window from the configuration and the saved settings, then the engine's systems, the content
 * and the services, and loads the scene last. There the two paths part: a screenshot steps the
 * engine by hand and returns, while a normal run gives Session::Frame to the frame loop, along
 * with a closing step that saves the window's state and stops the services.
 */
#include "app/WindowedGame.h"

#include "app/PageStatus.h"
#include "app/ServicesBoot.h"
#include "app/WindowSettings.h"
#include "content/Content.h"
#include "content/services/ServiceScreens.h"
#include "content/sounds/SoundBank.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Gamepads.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/WindowLifecycle.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEventPump.h"
#include "engine/ui/UiSystem.h"
#include "play/DrawnAutoplay.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <memory>

namespace {
constexpr const char* DEFAULT_SCENE = "Loading"; // scene 0, the start-up loader

// Needs the content registered first, since names are looked up among the build's scenes. An
// unknown name is logged with the known ones and comes back negative, which RunWindowed turns into
// exit code 2.
int SceneIndex(const CommandLine& cl) {
    std::string name = cl.scene.empty() ? DEFAULT_SCENE : cl.scene;
    int index = SceneManager::BuildIndexOf(name);
    if (index < 0) {
        std::string known;
        for (int i = 0; i < 16; i++)
            if (!SceneManager::NameOf(i).empty())
                known += (known.empty() ? "" : ", ") + SceneManager::NameOf(i);
        Debug::LogError(fmt::format("Unknown scene '{}' (known: {})", name, known));
    }
    return index;
}

int Screenshot(Engine& engine, RenderSystem& renderer, const CommandLine& cl) {
    // With 30 frames the engine steps 29 times, the picture is requested, and one more step draws
    // the 30th, which is the one captured. Zero or less counts as one frame.
    int frames = std::max(1, cl.frames);
    engine.Step(frames - 1);
    renderer.RequestScreenshot(cl.screenshot);
    engine.Step(1);
    const FrameStats& stats = renderer.Stats();
    Debug::Log(fmt::format("Last frame: {} draw calls, {} triangles, {} objects drawn", stats.drawCalls,
                           stats.triangles, stats.objects));
    return renderer.ScreenshotWritten() ? 0 : 1;
}

// What a windowed session holds. On the heap: in the browser the frame loop outlives RunWindowed.
struct Session {
    // Declared before the engine and so destroyed after it: the engine's systems are given
    // pointers to this window.
    Window window;
    Engine engine;
    WindowLifecycle lifecycle;
    // Null until RunWindowed adds the system. Frame reads it unchecked, so the loop must not start
    // earlier.
    RenderSystem* renderer = nullptr;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();

    FrameOutcome Frame() {
        if (window.QuitRequested() || engine.IsQuitRequested())
            return {false, false};
        auto start = std::chrono::steady_clock::now();
        // Real time since the previous call; for the first frame it runs from the creation of the
        // Session.
        float dt = std::chrono::duration<float>(start - last).count();
        last = start;
        Gamepads::MovePointer(dt);
        engine.Frame(dt);
        PublishPageStatus();
        // A frame left out for looking like the last one did not wait for the display.
        return {true, window.SwapWaits() && !renderer->SkippedLastFrame()};
    }
};
} // namespace

bool HasDisplay() {
    // A variable that is set but empty counts as absent, here and for the two below.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver)
        return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

int RunWindowed(const CommandLine& cl) {
    if (cl.seed)
        Random::InitState(*cl.seed);
    bool shot = !cl.screenshot.empty();
    if (auto level = RenderQuality::ParseLevel(cl.quality))
        RenderQuality::requested = *level;
    auto session = std::make_shared<Session>();
    Window& window = session->window;
    Window::Options options;
    options.hidden = shot;
    options.fitDisplay = !shot;
    options.vsync = LoadedGameConfig().vsync;
    // The player's window as it was last time; a screenshot keeps its fixed size.
    WindowSettings saved = shot ? WindowSettings{} : WindowSettings::Load(WindowSettings::DefaultPath());
    // Load sets width and height together or not at all, so testing one is enough. A saved 1280 by
    // 720 opens at that size; without a saved size the window is fitted to the display.
    if (saved.width > 0) {
        options.width = saved.width, options.height = saved.height;
        options.fitDisplay = false;
    }
    options.fullscreen = saved.fullscreen;
    bool open = window.Open(options);
    // A screenshot fails outright here: WINDOW_UNAVAILABLE would make main play a headless match
    // in place of the picture.
    if (!open && shot)
        return 1;
    if (!open)
        return WINDOW_UNAVAILABLE;
    Engine& engine = session->engine;
    engine.AddSystem<WindowEventPump>(&window);
    engine.AddSystem<ParticleSimulation>();
    PhysicsWorld::Install(engine);
    UiSystem* ui = UiSystem::Install(engine);
    RenderSystem* renderer = session->renderer = engine.AddSystem<RenderSystem>(&window);
    renderer->AddOverlaySource(ui);
    WindowLifecycle& lifecycle = session->lifecycle;
    // The captured references lead into the heap Session, not to locals of this function, so they
    // hold after RunWindowed returns. The size is asked anew for each event because the player can
    // resize the window.
    window.AddEventListener([&window, &engine, &lifecycle](const SDL_Event& e) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window.Handle(), &w, &h);
        FeedSdlEvent(e, w, h);
        lifecycle.Handle(e, engine);
    });
    RegisterContent();
    // The sounds are synthesized beside the loader, not before its first frame; a screenshot hears none.
    if (cl.screenshot.empty())
        WarmGameSounds();
    StartServices();
    // A screenshot shows the scene asked for: no ad is drawn over it.
    if (!shot)
        BuildServiceScreens();
    int scene = SceneIndex(cl);
    if (scene < 0)
        return 2;
    // An empty mode is passed on as no choice; "single" gives Single and other text gives Battle.
    if (cl.autoplay && !shot)
        StartDrawnAutoplay(cl.mode.empty() ? std::nullopt
                                           : std::optional(cl.mode == "single" ? GameMode::Single : GameMode::Battle),
                           cl.autoplayBonus);
    SceneManager::LoadScene(scene);
    if (shot) {
        // The services stop here too, while the saved state the outbox writes to is still open.
        int code = Screenshot(engine, *renderer, cl);
        StopServices();
        return code;
    }
    Application::targetFrameRate = 60;
    Screen::sleepTimeout = Screen::NEVER_SLEEP;
    Gamepads::Start();
    // Both closures hold the shared pointer by value, which keeps the Session alive as long as the
    // loop keeps them.
    RunFrameLoop([session] { return session->Frame(); },
                 [session] {
                     // Quitting is announced first and the services stop last, so what the game
                     // does on quitting still finds them running.
                     session->engine.SendApplicationQuit();
                     Window& window = session->window;
                     WindowSettings now{window.IsFullscreen(), window.WindowedWidth(), window.WindowedHeight()};
                     if (!now.Save(WindowSettings::DefaultPath()))
                         Debug::LogWarning("The window's size and fullscreen could not be kept for the next start");
                     Gamepads::Stop();
                     StopServices();
                 });
    return 0;
}
