// The runtime's own cost per frame: hook dispatch over many components, routines, and the
// create/destroy churn of swallowed objects.
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public Component {
public:
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

class Waiter : public Component {
public:
    void Start() override { StartCoroutine(Loop()); }
    Routine Loop() {
        while (true)
            co_await WaitForSeconds{0.05f};
    }
};

void FrameWithComponents(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    for (int i = 0; i < state.range(0); i++) {
        GameObject* go = GameObject::Create("Obj");
        go->AddComponent<Spinner>();
        go->AddComponent<Waiter>();
    }
    engine.Step(2);
    for (auto _ : state)
        engine.Step(1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithComponents)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Holds data only, like most of a level's components (colliders, props' settings).
class Inert : public Component {
public:
    float weight = 1.0f;
};

// A level's mix: many objects whose components have no frame hooks, a few that update, and a pool
// of hidden objects that never start. The frame's cost should follow the few, not the many.
void FrameOfAQuietLevel(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    for (int i = 0; i < state.range(0); i++) {
        GameObject* go = GameObject::Create("Prop");
        go->AddComponent<Inert>();
        go->AddComponent<Inert>();
        if (i % 100 == 0)
            go->AddComponent<Spinner>();
        if (i % 5 == 0) {
            GameObject* hidden = GameObject::Create("Pooled");
            hidden->SetActive(false);
            hidden->AddComponent<Spinner>();
        }
    }
    engine.Step(2);
    for (auto _ : state)
        engine.Step(1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfAQuietLevel)->Arg(1200)->Arg(5000)->Unit(benchmark::kMicrosecond);

void CreateAndDestroy(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    for (int i = 0; i < 2000; i++)
        GameObject::Create("Resting")->AddComponent<Spinner>();
    for (auto _ : state) {
        GameObject* go = GameObject::Create("Falling");
        GameObject::Create("Part", go->GetTransform())->AddComponent<Spinner>();
        Object::Destroy(go);
        engine.Step(1);
    }
}
BENCHMARK(CreateAndDestroy)->Unit(benchmark::kMicrosecond);

} // namespace
