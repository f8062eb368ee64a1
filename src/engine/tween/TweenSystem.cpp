/*
 * Manages the life of pooled tween records, from handing them out to taking them back. Create
 * takes a record from one of two free lists and puts its index on the active list. Killing marks
 * the record dead, bumps its generation and queues it; Compact later drops it from active, and
 * Release clears it and returns it to its pool. Ids carry serial, index and generation, so an id
 * kept after its tween has ended no longer resolves.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenInvoke.h"

#include <algorithm>
#include <fmt/format.h>

namespace {
// Starts at 1 because Owner takes a system value of 0 to mean an id that no system made.
uint32_t nextSerial = 1;
// Room each pooled sequence keeps for its timeline, so building one does not allocate.
constexpr size_t SEQUENCE_ITEMS_RESERVED = 8;
} // namespace

TweenSystem::TweenSystem() : serial(nextSerial++) {}

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Install(Engine& engine) {
    if (auto* existing = engine.GetSystem<TweenSystem>())
        return *existing;
    return *engine.AddSystem<TweenSystem>();
}

TweenSystem* TweenSystem::Require(const char* caller) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Debug::LogError(fmt::format("{}: no engine is running, the tween is not made", caller));
        return nullptr;
    }
    return &Install(*engine);
}

// Compares serials only; whether the record still holds that tween is for Resolve to check by
// generation.
TweenSystem* TweenSystem::Owner(const TweenId& id) {
    if (id.system == 0)
        return nullptr;
    auto* system = Engine::System<TweenSystem>();
    return system && system->serial == id.system ? system : nullptr;
}

// Pools grow to the given sizes and do not shrink. Both lists then get room for as many entries as
// there are records, so filling them up to that size does not reallocate.
void TweenSystem::SetCapacity(int tweens, int sequences) {
    while (tweenCapacity < tweens)
        Grow(false);
    while (sequenceCapacity < sequences)
        Grow(true);
    size_t total = static_cast<size_t>(tweenCapacity + sequenceCapacity);
    active.reserve(total);
    deadPending.reserve(total);
}

// Tweens and sequences share one record store; only the free list an index goes to, and the
// sequencePool flag that sends it back there, tell them apart.
void TweenSystem::Grow(bool sequence) {
    uint32_t index = static_cast<uint32_t>(records.size());
    TweenRecord& r = records.emplace_back();
    r.sequencePool = sequence;
    if (sequence) {
        r.items.reserve(SEQUENCE_ITEMS_RESERVED);
        freeSequences.push_back(index);
        sequenceCapacity++;
    } else {
        freeTweens.push_back(index);
        tweenCapacity++;
    }
}

TweenRecord& TweenSystem::Acquire(bool sequence, uint32_t& index) {
    auto& pool = sequence ? freeSequences : freeTweens;
    if (pool.empty())
        Grow(sequence);
    index = pool.back();
    pool.pop_back();
    return records[index];
}

TweenId TweenSystem::Create(TweenKind kind) {
    uint32_t index = 0;
    TweenRecord& r = Acquire(kind == TweenKind::Sequence, index);
    uint32_t generation = r.generation;
    bool sequencePool = r.sequencePool;
    // The item storage is moved out and back in because the reset below would drop its reserved
    // capacity. The generation is carried over too: starting again at 1 could make ids of earlier
    // tweens match.
    std::vector<SequenceItem> items = std::move(r.items);
    items.clear();
    r = TweenRecord{};
    r.generation = generation;
    r.sequencePool = sequencePool;
    r.items = std::move(items);
    r.state = TweenRecord::State::Alive;
    r.kind = kind;
    r.ease.ease = Ease::OutQuad;
    Engine* engine = Engine::Current();
    Scene* scene = engine ? engine->Scenes().Active() : nullptr; // not GetActiveScene: it copies the name
    r.sceneHandle = scene ? scene->handle : 0;
    active.push_back(index);
    return IdOf(index);
}

TweenRecord* TweenSystem::Resolve(const TweenId& id) {
    if (id.system != serial || id.index >= records.size())
        return nullptr;
    TweenRecord& r = records[id.index];
    // A tween whose target is gone reads as ended at once; the next update sweeps it away.
    return r.generation == id.generation && r.IsAlive() && !r.TargetLost() ? &r : nullptr;
}

const TweenRecord* TweenSystem::Resolve(const TweenId& id) const {
    return const_cast<TweenSystem*>(this)->Resolve(id);
}

// Walks the records rather than active, because nested tweens leave active at the next Compact but
// still count here.
int TweenSystem::AliveCount() const {
    int alive = 0;
    records.ForEach([&alive](const TweenRecord& r) { alive += r.IsAlive() ? 1 : 0; });
    return alive;
}

void TweenSystem::MarkDead(uint32_t index) {
    TweenRecord& r = records[index];
    if (!r.IsAlive())
        return;
    r.state = TweenRecord::State::Dead;
    // Ids already handed out stop resolving from this point, while the callbacks stay in place
    // until Release, which lets Kill still call onKill.
    r.generation++;
    deadPending.push_back(index);
    // Children go down with their sequence, without their OnKill. The generation check skips a
    // child that ended earlier and whose record may now hold another tween.
    for (const SequenceItem& item : r.items)
        if (!item.isCallback && records[item.child].generation == item.childGeneration)
            MarkDead(item.child);
}

void TweenSystem::KillQuietly(uint32_t index) {
    MarkDead(index);
}

void TweenSystem::Kill(uint32_t index, bool complete) {
    TweenRecord& r = records[index];
    if (!r.IsAlive())
        return;
    if (r.hasParent) {
        Debug::LogError("Tween: a tween inside a sequence is controlled by its sequence");
        return;
    }
    if (complete && !r.completed)
        Complete(index);
    // Complete can run user callbacks, and one of them may have killed this tween already; without
    // the second check OnKill could be called again.
    if (!r.IsAlive())
        return;
    // Marked dead first, so that a Kill of the same tween from inside OnKill returns at the alive
    // check.
    MarkDead(index);
    InvokeTweenCallback(r.onKill, "OnKill");
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
    if (!target)
        return 0;
    int killed = 0;
    // Callbacks run by Kill may add to active. The count taken here leaves those new tweens out,
    // and indexing stays valid when the vector reallocates.
    size_t count = active.size();
    for (size_t i = 0; i < count; i++) {
        TweenRecord& r = records[active[i]];
        // A nested tween can still be in active until Compact runs, hence the parent check. A lost
        // target is skipped because a new object may have taken the old address.
        if (r.IsAlive() && !r.hasParent && r.target == target && !r.TargetLost()) {
            Kill(active[i], complete);
            killed++;
        }
    }
    return killed;
}

int TweenSystem::KillAll(bool complete) {
    int killed = 0;
    size_t count = active.size();
    for (size_t i = 0; i < count; i++) {
        TweenRecord& r = records[active[i]];
        if (r.IsAlive() && !r.hasParent) {
            Kill(active[i], complete);
            killed++;
        }
    }
    return killed;
}

// Paused tweens do not count, but one still waiting out its delay does.
bool TweenSystem::IsTweening(const Object* target) const {
    if (!target)
        return false;
    for (uint32_t index : active) {
        const TweenRecord& r = records[index];
        if (r.IsAlive() && !r.hasParent && r.target == target && !r.TargetLost() && !r.paused)
            return true;
    }
    return false;
}

void TweenSystem::OnSceneUnloaded(int sceneHandle) {
    // Target-less tweens (lambdas, float pointers) most likely write into the scene's objects.
    for (uint32_t index : active) {
        // KillQuietly calls no callbacks and leaves active untouched, so a plain range loop is
        // enough here.
        TweenRecord& r = records[index];
        if (r.IsAlive() && !r.hasParent && !r.targetLife && r.sceneHandle == sceneHandle)
            KillQuietly(index);
    }
}

// The index goes back to its pool last: destructors run by these resets may make tweens, which
// must not be given this record while it is half cleared.
void TweenSystem::Release(uint32_t index) {
    TweenRecord& r = records[index];
    r.state = TweenRecord::State::Free;
    r.onStart.Reset();
    r.onUpdate.Reset();
    r.onStepComplete.Reset();
    r.onComplete.Reset();
    r.onKill.Reset();
    r.getter.Reset();
    r.setter.Reset();
    r.items.clear();
    r.targetLife.reset();
    r.target = nullptr;
    r.transform = nullptr;
    r.floatTarget = nullptr;
    (r.sequencePool ? freeSequences : freeTweens).push_back(index);
}

void TweenSystem::Compact() {
    // Dead entries are erased before any record is released; otherwise a tween made during release
    // could reuse an index that is still listed, and it would be in active twice.
    std::erase_if(active, [this](uint32_t index) {
        const TweenRecord& r = records[index];
        return !r.IsAlive() || r.hasParent;
    });
    // Releasing runs destructors of captures, which may kill or make tweens: take the list first.
    while (!deadPending.empty()) {
        uint32_t index = deadPending.back();
        deadPending.pop_back();
        Release(index);
    }
}
