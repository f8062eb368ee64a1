// The City with nine roaming holes, drawn by the real renderer offscreen (SDL_VIDEODRIVER=offscreen is
// set when nothing else is asked for). Each iteration is one frame; the counters split its time into
// simulation (input, physics, swallowing, updates) and rendering (culling, batching, drawing, read-back
// sync), give the draw calls and triangles per frame and the frames per second of wall time.
// With BENCH_SCREENSHOTS=<folder> the last frame of each drawn run is written there as a PNG, so that
// two builds can be compared at the same moment.
#include "content/Content.h"
#include "content/city/CityLayout.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEventPump.h"
#include "support/levels/CityHoles.h"
#include "world/hole/HoleController.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <memory>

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
            renderer->msaaSamples = samples;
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

void RunFrames(benchmark::State& state, bool draw) {
    CityRun run;
    int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    int samples = static_cast<int>(state.range(2));
    if (!run.Start(draw, width, height, samples)) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    const char* shots = std::getenv("BENCH_SCREENSHOTS");
    double simulation = 0.0, rendering = 0.0, draws = 0.0, triangles = 0.0;
    int eaten = 0;
    int64_t left = state.max_iterations;
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        if (--left == 0 && run.renderer && shots && *shots)
            run.renderer->RequestScreenshot(fmt::format("{}/city_{}x{}_msaa{}.png", shots, width, height, samples));
        run.engine->Step(1);
        if (run.renderer) {
            const FrameStats& s = run.renderer->Stats();
            simulation += s.simulationMs;
            rendering += s.renderMs;
            draws += s.drawCalls;
            triangles += s.triangles;
        }
    }
    for (HoleController* h : run.holes.level.holes)
        eaten += h->score;
    double n = static_cast<double>(state.iterations());
    state.counters["fps"] = n / std::chrono::duration<double>(Clock::now() - start).count();
    if (run.renderer) {
        state.counters["simulation_ms"] = simulation / n;
        state.counters["render_ms"] = rendering / n;
        state.counters["draw_calls"] = draws / n;
        state.counters["triangles"] = triangles / n;
    }
    state.counters["points_eaten"] = eaten;
}

void BM_CityNineHolesDrawn(benchmark::State& state) {
    RunFrames(state, true);
}
void BM_CityNineHolesHeadless(benchmark::State& state) {
    RunFrames(state, false);
}
} // namespace

// The arguments are the frame's width and height and the number of samples per pixel that smooth the
// edges (4 in the window); the phone's portrait frame is 720 x 1280.
BENCHMARK(BM_CityNineHolesDrawn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->ArgNames({"w", "h", "msaa"})
    ->Args({1280, 720, 4})
    ->Args({1280, 720, 0})
    ->Args({720, 1280, 4})
    ->Args({720, 1280, 0});
BENCHMARK(BM_CityNineHolesHeadless)->Unit(benchmark::kMillisecond)->Iterations(300)->Args({0, 0, 0});
