// Navigation costs: one agent's step along a long path over a town-sized mesh, and planning a path
// across it (what a hunting opponent does every frame while it approaches its target).
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSurface.h"

#include <benchmark/benchmark.h>

namespace {

// A 200 x 200 ground with a grid of blocks, like a town's streets.
NavMeshSurface* BuildTown() {
    auto* surface = GameObject::Create("Ground")->AddComponent<NavMeshSurface>();
    surface->geometry.AddGroundRectangle({-100, -100}, {100, 100}, 0.0f);
    for (int x = -80; x <= 80; x += 40)
        for (int z = -80; z <= 80; z += 40)
            surface->geometry.AddBox({x + 20.0f, 3.0f, z + 20.0f}, {20.0f, 6.0f, 20.0f});
    surface->BuildNavMesh();
    return surface;
}

NavMeshAgent* MakeAgent(const Vector3& at) {
    GameObject* go = GameObject::Create("Agent");
    go->GetTransform()->SetPosition(at);
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->speed = 8.0f;
    return agent;
}

void AgentStep(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    BuildTown();
    NavMeshAgent* agent = MakeAgent({-95, 0, -95});
    bool there = true;
    for (auto _ : state) {
        if (agent->GetRemainingDistance() < 1.0f) {
            state.PauseTiming();
            agent->SetDestination(there ? Vector3{95, 0, 95} : Vector3{-95, 0, -95});
            there = !there;
            state.ResumeTiming();
        }
        agent->Tick(1.0f / 60.0f);
    }
}
BENCHMARK(AgentStep)->Unit(benchmark::kMicrosecond);

void PlanAcrossTown(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    BuildTown();
    NavMeshAgent* agent = MakeAgent({-95, 0, -95});
    for (auto _ : state)
        benchmark::DoNotOptimize(agent->SetDestination({95, 5, 95}));
}
BENCHMARK(PlanAcrossTown)->Unit(benchmark::kMicrosecond);

void BuildTownMesh(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    auto* surface = GameObject::Create("Ground")->AddComponent<NavMeshSurface>();
    surface->geometry.AddGroundRectangle({-100, -100}, {100, 100}, 0.0f);
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildNavMesh(surface->geometry, surface->settings, error));
}
BENCHMARK(BuildTownMesh)->Unit(benchmark::kMillisecond);

} // namespace
