// The City with nine roaming holes at 1280 x 720, drawn by the real renderer offscreen
// (SDL_VIDEODRIVER=offscreen is set when nothing else is asked for). Each iteration is one frame;
// the counters split its time into simulation (input, physics, swallowing, updates) and rendering
// (culling, batching, drawing, read-back sync), and give the draw calls and triangles per frame.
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
#include <cmath>
#include <cstdlib>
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

    bool Start(bool draw, int samples) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Debug::SetConsoleEnabled(false);
        engine = std::make_unique<Engine>();
        if (draw) {
            Window::Options options;
            options.width = 1280;
            options.height = 720;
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
    if (!run.Start(draw, static_cast<int>(state.range(0)))) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    double simulation = 0.0, rendering = 0.0, draws = 0.0, triangles = 0.0;
    int eaten = 0;
    for (auto _ : state) {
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

// The argument is the number of samples per pixel that smooth the edges (4 in the window).
BENCHMARK(BM_CityNineHolesDrawn)->Unit(benchmark::kMillisecond)->Iterations(300)->Arg(4)->Arg(0);
BENCHMARK(BM_CityNineHolesHeadless)->Unit(benchmark::kMillisecond)->Iterations(300)->Arg(0);
