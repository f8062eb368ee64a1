// The City with nine roaming holes, drawn by the real renderer offscreen (SDL_VIDEODRIVER=offscreen is
// set when nothing else is asked for). Each iteration is one frame; the counters split its time into
// simulation (input, physics, swallowing, updates) and rendering (culling, batching, drawing, read-back
// sync), give the draw calls and triangles per frame and the frames per second of wall time.
// BM_HomeScreenIdle runs the idle home screen through the game's own loop (frame, swap, then the
// pacer's sleep) and reports the CPU time of the whole process, rasteriser threads included, per
// second of wall time: 1.0 is one core kept busy. Its arguments: whether the pacer runs (0 is the
// loop as it was, trusting a vertical sync that offscreen drawing does not have) and the samples per
// pixel (-1: the renderer's own choice). Paced, frames that would look like the last are left out.
// With BENCH_SCREENSHOTS=<folder> the last frame of each drawn run is written there as a PNG, so that
// two builds can be compared at the same moment.
#include "content/Content.h"
#include "content/city/CityLayout.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEventPump.h"
#include "engine/ui/UiSystem.h"
#include "support/levels/CityHoles.h"
#include "world/hole/HoleController.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <thread>
#include <time.h>

namespace {
// Drives a hole round a circle through the town.
class Roam : public Component {
public:
    Vector3 centre{0.0f};
    float radius = 8.0f;
    float phase = 0.0f;
    void Update() override {
        phase += Time::deltaTime * 0.35f;
        GetTransform()->SetPosition(centre + Vector3{std::cos(phase) * radius, 0.0f, std::sin(phase) * radius});
    }
};

struct CityRun {
    Window window;
    std::unique_ptr<Engine> engine;
    RenderSystem* renderer = nullptr;
    CityHoles holes;

    bool Start(bool draw, int width, int height, int samples) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Debug::SetConsoleEnabled(false);
        engine = std::make_unique<Engine>();
        if (draw) {
            Window::Options options;
            options.width = width;
            options.height = height;
            options.hidden = true;
            if (!window.Open(options))
                return false;
            engine->AddSystem<WindowEventPump>(&window);
            renderer = engine->AddSystem<RenderSystem>(&window);
            renderer->present = false;
            renderer->finishEachPass = true;
            if (samples >= 0) {
                renderer->msaaSamples = samples;
                renderer->sceneScale = 1.0f;
            }
            if (!renderer->IsReady())
                return false;
        }
        engine->AddSystem<ParticleSimulation>();
        PhysicsWorld::Install(*engine);
        RegisterContent();
        SceneManager::LoadScene("City");
        engine->Step(1);
        if (!holes.Attach())
            return false;
        auto spawns = CityLayout::SpawnPoints();
        for (int i = 0; i < 9; i++) {
            HoleController* hole = holes.Add(spawns[i % spawns.size()], 2.5f, i, "Hole" + std::to_string(i));
            Roam* roam = hole->GetGameObject()->AddComponent<Roam>();
            roam->centre = spawns[i % spawns.size()];
            roam->phase = i * 0.7f;
        }
        // The City is a match level: its camera follows the player's hole from the match distance.
        engine->Step(2);
        return true;
    }
};

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The frames' figures per pass, reported per frame under the passes' initials: ss still shadows, ms
// moving shadows, op opaque, st see-through, sc the scene's scale-up, ov overlay, pr present. On a
// software rasteriser each pass is finished before it is timed, so its CPU time includes the
// rasterising it caused.
struct PassTotals {
    PassStats passes[RENDER_PASS_COUNT];
    int frames = 0;
    void Add(const FrameStats& s) {
        frames++;
        for (int p = 0; p < RENDER_PASS_COUNT; p++) {
            passes[p].drawCalls += s.passes[p].drawCalls;
            passes[p].triangles += s.passes[p].triangles;
            passes[p].cpuMs += s.passes[p].cpuMs;
            passes[p].gpuMs += s.passes[p].gpuMs;
        }
    }
    void Report(benchmark::State& state, double n) const {
        const char* initials[RENDER_PASS_COUNT] = {"ss", "ms", "op", "st", "sc", "ov", "pr"};
        for (int p = 0; p < RENDER_PASS_COUNT; p++) {
            std::string k = initials[p];
            state.counters[k + "_draws"] = passes[p].drawCalls / n;
            state.counters[k + "_tris"] = passes[p].triangles / n;
            state.counters[k + "_cpu_ms"] = passes[p].cpuMs / n;
            state.counters[k + "_gpu_ms"] = passes[p].gpuMs / n;
        }
    }
};

void RunFrames(benchmark::State& state, bool draw) {
    CityRun run;
    int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    int samples = static_cast<int>(state.range(2));
    if (!run.Start(draw, width, height, samples)) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    const char* shots = std::getenv("BENCH_SCREENSHOTS");
    double simulation = 0.0, rendering = 0.0, preparing = 0.0, draws = 0.0, triangles = 0.0;
    PassTotals passes;
    int eaten = 0;
    int64_t left = state.max_iterations;
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    double cpu = ProcessCpuSeconds();
    for (auto _ : state) {
        if (--left == 0 && run.renderer && shots && *shots)
            run.renderer->RequestScreenshot(fmt::format("{}/city_{}x{}_msaa{}.png", shots, width, height, samples));
        run.engine->Step(1);
        if (run.renderer) {
            const FrameStats& s = run.renderer->Stats();
            simulation += s.simulationMs;
            rendering += s.renderMs;
            preparing += s.prepareMs;
            draws += s.drawCalls;
            triangles += s.triangles;
            passes.Add(s);
        }
    }
    for (HoleController* h : run.holes.level.holes)
        eaten += h->score;
    double n = static_cast<double>(state.iterations());
    state.counters["fps"] = n / std::chrono::duration<double>(Clock::now() - start).count();
    // All threads' CPU time per frame, rasteriser threads included: steadier than wall time on a busy machine.
    state.counters["process_cpu_ms"] = (ProcessCpuSeconds() - cpu) * 1000.0 / n;
    if (run.renderer) {
        state.counters["simulation_ms"] = simulation / n;
        state.counters["render_ms"] = rendering / n;
        state.counters["prepare_ms"] = preparing / n;
        state.counters["draw_calls"] = draws / n;
        state.counters["triangles"] = triangles / n;
        passes.Report(state, n);
    }
    state.counters["points_eaten"] = eaten;
}

void BM_CityNineHolesDrawn(benchmark::State& state) {
    RunFrames(state, true);
}
void BM_CityNineHolesHeadless(benchmark::State& state) {
    RunFrames(state, false);
}

void BM_HomeScreenIdle(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Debug::SetConsoleEnabled(false);
    Window window;
    Window::Options options;
    options.hidden = true;
    if (!window.Open(options)) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    Engine engine;
    engine.AddSystem<WindowEventPump>(&window);
    engine.AddSystem<ParticleSimulation>();
    PhysicsWorld::Install(engine);
    UiSystem* ui = UiSystem::Install(engine);
    RenderSystem* renderer = engine.AddSystem<RenderSystem>(&window);
    renderer->AddOverlaySource(ui);
    bool paced = state.range(0) != 0;
    renderer->skipUnchangedFrames = paced; // the loop as it was drew every frame
    renderer->finishEachPass = true;
    if (state.range(1) >= 0)
        renderer->msaaSamples = static_cast<int>(state.range(1));
    RegisterContent();
    SceneManager::LoadScene("Gameplay");
    Application::targetFrameRate = 60;
    using Clock = FramePacer::Clock;
    FramePacer pacer;
    Clock::time_point last = Clock::now();
    for (int i = 0; i < 30; i++) { // loading settles
        engine.Frame(1.0f / 60.0f);
        last = Clock::now();
    }
    double cpu = ProcessCpuSeconds();
    Clock::time_point start = Clock::now();
    PassTotals passes;
    for (auto _ : state) {
        Clock::time_point now = Clock::now();
        engine.Frame(std::chrono::duration<float>(now - last).count());
        last = now;
        if (!renderer->SkippedLastFrame())
            passes.Add(renderer->Stats());
        if (!paced)
            continue;
        bool swapped = window.SwapWaits() && !renderer->SkippedLastFrame();
        if (auto until = pacer.After(Clock::now(), Application::targetFrameRate, swapped))
            std::this_thread::sleep_until(*until);
    }
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["cores"] = (ProcessCpuSeconds() - cpu) / wall;
    state.counters["fps"] = static_cast<double>(state.iterations()) / wall;
    state.counters["render_ms"] = renderer->Stats().renderMs;
    // Per frame drawn.
    state.counters["drawn"] = passes.frames;
    if (passes.frames > 0)
        passes.Report(state, passes.frames);
}
} // namespace

// The arguments are the frame's width and height and the number of samples per pixel that smooth the
// edges (4 in the window), with the scene at the frame's full size; -1 leaves both to the renderer's
// quality (on a software rasteriser: no samples, the scene at three quarters). The phone's portrait
// frame is 720 x 1280.
BENCHMARK(BM_CityNineHolesDrawn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->ArgNames({"w", "h", "msaa"})
    ->Args({1280, 720, 4})
    ->Args({1280, 720, 0})
    ->Args({1280, 720, -1})
    ->Args({720, 1280, 4})
    ->Args({720, 1280, 0})
    ->Args({720, 1280, -1});
BENCHMARK(BM_HomeScreenIdle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseRealTime()
    ->ArgNames({"paced", "msaa"})
    ->Args({0, 4})
    ->Args({1, -1});
BENCHMARK(BM_CityNineHolesHeadless)->Unit(benchmark::kMillisecond)->Iterations(300)->Args({0, 0, 0});
