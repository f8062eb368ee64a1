// The tween system's cost per frame with many tweens running, and what making and running tweens
// allocates once the pools are reserved (counted by replacing the global operator new).
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long long> allocations{0};
}

// GCC pairs the replaced operators' malloc and free as if they were new and delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr float FRAME = 1.0f / 60.0f;

std::vector<Transform*> MakeTransforms(int count) {
    std::vector<Transform*> out;
    for (int i = 0; i < count; i++)
        out.push_back(GameObject::Create("Tweened")->GetTransform());
    return out;
}

// Endless tweens of every transform kind, so the count stays constant while measuring.
void RunningTweens(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    TweenSystem& tweens = TweenSystem::Install(engine);
    int count = static_cast<int>(state.range(0));
    tweens.SetCapacity(count, 0);
    std::vector<Transform*> targets = MakeTransforms(count);
    for (int i = 0; i < count; i++) {
        Transform* t = targets[i];
        Vector3 to(static_cast<float>(i % 17), 1.0f, static_cast<float>(i % 5));
        switch (i % 4) {
        case 0:
            Tween::Move(t, to, 0.5f).SetLoops(-1, LoopType::Yoyo);
            break;
        case 1:
            Tween::Jump(t, to, 2.0f, 1, 0.75f).SetEase(Ease::Linear).SetLoops(-1);
            break;
        case 2:
            Tween::Scale(t, 1.2f, 0.1f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
            break;
        default:
            Tween::Rotate(t, {0.0f, 0.0f, 60.0f}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
            break;
        }
    }
    tweens.Update(FRAME, FRAME);
    long long before = allocations.load();
    for (auto _ : state)
        tweens.Update(FRAME, FRAME);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(RunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A match's churn: every frame a few short tweens and a sequence are made with callbacks, run out
// and are recycled, over 1,000 running ones.
void ChurnAfterReservation(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    TweenSystem& tweens = TweenSystem::Install(engine);
    tweens.SetCapacity(1500, 100);
    std::vector<Transform*> targets = MakeTransforms(1000);
    for (Transform* t : targets)
        Tween::MoveY(t, 3.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    std::vector<Transform*> icons = MakeTransforms(64);
    int completions = 0;
    size_t next = 0;
    auto frame = [&] {
        for (int i = 0; i < 4; i++) {
            Transform* icon = icons[next++ % icons.size()];
            Tween::Kill(icon);
            Tween::Sequence()
                .Append(Tween::LocalJump(icon, {10.0f, 5.0f, 0.0f}, 3.0f, 2, 0.2f).SetEase(Ease::Linear))
                .Append(Tween::Move(icon, Vec3::zero, 0.1f))
                .Append(Tween::Scale(icon, 1.2f, 0.015f).SetLoops(2, LoopType::Yoyo))
                .OnComplete([&completions, icon] {
                    completions++;
                    icon->SetLocalScale(Vec3::one);
                });
            Tween::LocalMoveY(icon, 100.0f, 0.5f).SetUpdate(true).OnComplete([&completions] { completions++; });
        }
        tweens.Update(FRAME, FRAME);
    };
    for (int i = 0; i < 120; i++) // warm up: every pooled record has been used once
        frame();
    long long before = allocations.load();
    for (auto _ : state)
        frame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(completions);
}
BENCHMARK(ChurnAfterReservation)->Unit(benchmark::kMicrosecond);

} // namespace
