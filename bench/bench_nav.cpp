// Navigation costs: one agent's step along a long path over a town-sized mesh, planning a path across
// it (what a hunting opponent does every frame while it approaches its target), and the opponents'
// target search in a town where nothing is small enough for them (every frame for all eight), and
// the first seconds of a whole headless Battle match with its eight rivals on the move.
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "play/MatchRunner.h"
#include "world/hole/Obstacle.h"
#include "world/opponents/ObstacleTargetSearch.h"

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

// A town of `count` objects, each larger than a hole of size 1, spread over 400 x 400.
void BuildObstacles(int count) {
    auto* ground = GameObject::Create("Ground")->AddComponent<BoxCollider>();
    ground->SetSize({400, 1, 400});
    ground->GetTransform()->SetPosition({0, -0.5f, 0});
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Block");
        go->tag = ObstacleTargetSearch::OBSTACLE_TAG;
        float x = static_cast<float>((i * 37) % 400) - 200.0f;
        float z = static_cast<float>((i * 91) % 400) - 200.0f;
        go->GetTransform()->SetPosition({x, 1.0f, z});
        go->AddComponent<BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
        go->AddComponent<Obstacle>();
    }
}

void BuildObstacleTown(Engine& engine, int count) {
    Debug::SetConsoleEnabled(false);
    PhysicsWorld::Install(engine);
    BuildObstacles(count);
    engine.Step(2);
}

// Eight opponents of size 1 looking for a target in one frame.
void SearchNothingSwallowable(benchmark::State& state) {
    Engine engine;
    BuildObstacleTown(engine, static_cast<int>(state.range(0)));
    std::vector<Collider*> colliders;
    for (auto _ : state) {
        state.PauseTiming();
        engine.Step(1); // a new frame: the first search refreshes the obstacle index
        state.ResumeTiming();
        for (int hole = 0; hole < 8; ++hole)
            benchmark::DoNotOptimize(ObstacleTargetSearch::Find({hole * 10.0f - 40.0f, 0, 5.0f}, 1.0f, colliders));
    }
}
BENCHMARK(SearchNothingSwallowable)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same frame with the growing sphere, for comparison: one opponent only.
void GrowingSphereNothingSwallowable(benchmark::State& state) {
    Engine engine;
    BuildObstacleTown(engine, static_cast<int>(state.range(0)));
    std::vector<Collider*> colliders;
    for (auto _ : state)
        benchmark::DoNotOptimize(ObstacleTargetSearch::GrowingSphere({0, 0, 5.0f}, 1.0f, colliders));
}
BENCHMARK(GrowingSphereNothingSwallowable)->Arg(500)->Unit(benchmark::kMillisecond);

// A hole large enough for everything: the search stops at the nearest block.
void SearchNearestOfMany(benchmark::State& state) {
    Engine engine;
    BuildObstacleTown(engine, static_cast<int>(state.range(0)));
    std::vector<Collider*> colliders;
    for (auto _ : state)
        benchmark::DoNotOptimize(ObstacleTargetSearch::Find({0.5f, 0, 5.0f}, 4.0f, colliders));
}
BENCHMARK(SearchNearestOfMany)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Wall time of a headless Battle match cut after `range(0)` game seconds: the autopilot and eight
// rivals hunting and wandering over the arena's 1200 objects, physics and all.
void BattleWithEightRivals(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    for (auto _ : state) {
        MatchRunOptions options;
        options.seed = 1;
        options.maxGameSeconds = static_cast<float>(state.range(0));
        MatchReport report = RunHeadlessMatch(options);
        state.counters["game_seconds"] = report.gameSeconds;
        state.counters["swallowed"] = report.objectsSwallowed;
    }
}
BENCHMARK(BattleWithEightRivals)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
