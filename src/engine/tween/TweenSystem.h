#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenRecordStore.h"

#include <vector>

class Engine;

// Runs every tween and sequence of one engine. Its Update comes after the frame's Update hooks and
// routines and before LateUpdate; tweens on unscaled time advance with the real frame time, so they
// keep going while the time scale is 0.
//
// Whoever boots the engine installs it: `TweenSystem::Install(engine)` (the Tween factories install
// it on first use too). Records are pooled: after `Tween::SetCapacity(tweens, sequences)` creating and
// running tweens allocates nothing as long as callbacks capture at most 48 bytes.
class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    // The system of `engine`, added if it has none yet.
    static TweenSystem& Install(Engine& engine);
    // The system of the current engine (installed on demand), or null with an error line when no
    // engine runs.
    static TweenSystem* Require(const char* caller);
    // The system that made `id`, if it is the current engine's and the record is still that tween.
    static TweenSystem* Owner(const TweenId& id);

    void Update(float deltaTime, float unscaledDeltaTime) override;
    void OnSceneUnloaded(int sceneHandle) override;

    // Makes room for this many tweens and sequences at once; more still work (the pools grow).
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return tweenCapacity; }
    int SequenceCapacity() const { return sequenceCapacity; }
    // Tweens and sequences that are running or waiting, nested ones included.
    int AliveCount() const;

    TweenId Create(TweenKind kind);
    TweenRecord* Resolve(const TweenId& id);
    const TweenRecord* Resolve(const TweenId& id) const;
    TweenId IdOf(uint32_t index) const { return TweenId{serial, index, records[index].generation}; }

    void Kill(uint32_t index, bool complete);
    void Complete(uint32_t index);
    int KillTarget(const Object* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object* target) const;

    // Sequence building; each refuses with an error line what cannot be placed.
    void Insert(uint32_t sequence, float time, const TweenId& child, const char* caller);
    void Join(uint32_t sequence, const TweenId& child);
    void Append(uint32_t sequence, const TweenId& child);
    void AppendInterval(uint32_t sequence, float seconds);
    void InsertCallback(uint32_t sequence, float time, TweenCallback callback);

    // Takes the start values now (for From tweens, which show their start at once).
    void CaptureNow(uint32_t index);

private:
    TweenRecord& Acquire(bool sequence, uint32_t& index);
    void Grow(bool sequence);
    void Advance(uint32_t index, float deltaTime);
    void Start(uint32_t index);
    void Goto(uint32_t index, float time);
    void Apply(uint32_t index, int loop, float t, int previousLoop);
    void DriveSequence(uint32_t index, float time, bool fireCallbacks);
    void KillQuietly(uint32_t index);
    void MarkDead(uint32_t index);
    void Release(uint32_t index);
    void Compact();
    bool CanNest(const TweenRecord& sequence, const TweenId& child, const char* caller);

    uint32_t serial;
    TweenRecordStore records;
    std::vector<uint32_t> freeTweens;
    std::vector<uint32_t> freeSequences;
    std::vector<uint32_t> active;      // top-level records in creation order
    std::vector<uint32_t> deadPending; // released at the end of the next update
    int tweenCapacity = 0;
    int sequenceCapacity = 0;
};
