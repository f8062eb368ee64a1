// How tweens and sequences move through time: delays, loops, completion and the sequence timeline.
#include "engine/core/Debug.h"
#include "engine/tween/TweenInvoke.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenValues.h"

#include <algorithm>
#include <cmath>

namespace {

// More loop ends than this in one frame are not reported one by one.
constexpr int MAX_STEP_CALLBACKS_PER_FRAME = 64;

struct Location {
    int loop = 0;
    float t = 0.0f; // linear progress within the loop, 0..1
};

// Loops count from 0. With three loops of 2 s, time 3 gives loop 1 at 0.5. Time 6 gives loop 2 at
// 1 rather than loop 3 at 0, so a finished tween rests on its end.
Location Locate(const TweenRecord& r, float time) {
    if (r.duration <= 0.0f)
        return {std::max(r.loops, 1) - 1, 1.0f};
    if (r.loops >= 0 && time >= r.LoopsDuration())
        return {r.loops - 1, 1.0f};
    float rounds = time / r.duration;
    float whole = std::floor(rounds);
    return {static_cast<int>(whole), std::clamp(rounds - whole, 0.0f, 1.0f)};
}

bool IsBackwardLoop(const TweenRecord& r, int loop) {
    return r.loopType == LoopType::Yoyo && (loop & 1) != 0;
}

} // namespace

void TweenSystem::Update(float deltaTime, float unscaledDeltaTime) {
    size_t count = active.size(); // tweens made by callbacks start next frame
    for (size_t i = 0; i < count; i++) {
        uint32_t index = active[i];
        TweenRecord& r = records[index];
        // Children of a sequence are moved by DriveSequence; advancing them here too would play
        // them twice.
        if (!r.IsAlive() || r.hasParent)
            continue;
        if (r.TargetLost()) {
            KillQuietly(index);
            continue;
        }
        Advance(index, r.unscaled ? unscaledDeltaTime : deltaTime);
    }
    Compact();
}

void TweenSystem::Advance(uint32_t index, float deltaTime) {
    TweenRecord& r = records[index];
    if (r.paused)
        return;
    if (r.delayElapsed < r.delay) {
        r.delayElapsed += deltaTime;
        if (r.delayElapsed < r.delay)
            return;
        // What is left of the frame after the delay goes to the tween: with a delay of 0.5, 0.4
        // waited and a 0.2 frame, it plays 0.1.
        deltaTime = r.delayElapsed - r.delay;
    }
    Goto(index, r.elapsed + deltaTime);
    if (r.IsAlive() && r.completed) {
        MarkDead(index);
        InvokeTweenCallback(r.onKill, "OnKill");
    }
}

void TweenSystem::Start(uint32_t index) {
    TweenRecord& r = records[index];
    if (r.TargetLost()) {
        KillQuietly(index);
        return;
    }
    r.started = true;
    // From() may already have captured a start value, which must not be replaced by the current
    // one.
    if (!r.captured)
        CaptureTweenStart(r);
    InvokeTweenCallback(r.onStart, "OnStart");
}

void TweenSystem::CaptureNow(uint32_t index) {
    TweenRecord& r = records[index];
    if (r.started || r.captured)
        return;
    CaptureTweenStart(r);
    ApplyTweenValue(r, 0.0f, 0);
}

// Moves a tween to an absolute time, both for Advance and for the children of a sequence.
// Callbacks may kill the tween, so its life is tested again before the next callback.
void TweenSystem::Goto(uint32_t index, float time) {
    TweenRecord& r = records[index];
    if (r.TargetLost()) {
        KillQuietly(index);
        return;
    }
    if (!r.started) {
        Start(index);
        if (!r.IsAlive())
            return;
    }
    float full = r.LoopsDuration();
    time = std::max(time, 0.0f);
    if (r.loops >= 0)
        time = std::min(time, full);
    Location before = Locate(r, r.elapsed);
    bool forward = time >= r.elapsed;
    r.elapsed = time;
    Location now = Locate(r, time);
    Apply(index, now.loop, now.t, before.loop);
    if (!r.IsAlive() || r.TargetLost())
        return;
    InvokeTweenCallback(r.onUpdate, "OnUpdate");
    // Incremental keeps its full clock because its value depends on the loop number. Dropping
    // pairs keeps Yoyo's direction: with rounds of 1 s, 2.3 becomes 0.3, a forward round in both
    // cases.
    if (r.loops < 0 && r.loopType != LoopType::Incremental && r.duration > 0.0f && r.elapsed >= 2.0f * r.duration) {
        // Endless: drop whole pairs of rounds so the clock keeps its precision for hours.
        float pair = 2.0f * r.duration;
        r.elapsed = std::fmod(r.elapsed, pair);
    }
    bool reachedEnd = r.loops >= 0 && time >= full;
    if (forward) {
        // The final loop has no successor, so its end is reported below: a jump through three
        // loops gives 2 calls here and 1 there.
        int ends = std::min(now.loop - before.loop, MAX_STEP_CALLBACKS_PER_FRAME);
        for (int i = 0; i < ends && r.IsAlive(); i++)
            InvokeTweenCallback(r.onStepComplete, "OnStepComplete");
    }
    if (reachedEnd && !r.completed && r.IsAlive()) {
        r.completed = true;
        InvokeTweenCallback(r.onStepComplete, "OnStepComplete");
        if (r.IsAlive())
            InvokeTweenCallback(r.onComplete, "OnComplete");
    } else if (!reachedEnd) {
        // Moving back from the end clears the mark, so a child rewound by its sequence can
        // complete again.
        r.completed = false;
    }
}

void TweenSystem::Apply(uint32_t index, int loop, float t, int previousLoop) {
    TweenRecord& r = records[index];
    float directed = IsBackwardLoop(r, loop) ? 1.0f - t : t;
    if (!r.IsSequence()) {
        if (r.TargetLost())
            return;
        float p = EvaluateEase(r.ease, directed);
        ApplyTweenValue(r, p, r.loopType == LoopType::Incremental ? loop : 0);
        return;
    }
    if (loop > previousLoop) {
        // Finish the round that just ended, then begin the next one from its proper end.
        DriveSequence(index, IsBackwardLoop(r, previousLoop) ? 0.0f : r.duration, true);
        // Going back to 0 re-arms callbacks placed later than 0 and returns started children to
        // their beginning. Yoyo needs no rewind, since its next round starts where this one
        // stopped.
        if (r.loopType != LoopType::Yoyo)
            DriveSequence(index, 0.0f, false);
    }
    DriveSequence(index, EvaluateEase(r.ease, directed) * r.duration, true);
}

void TweenSystem::DriveSequence(uint32_t index, float time, bool fireCallbacks) {
    TweenRecord& s = records[index];
    bool forward = time >= s.sequenceTime;
    s.sequenceTime = time;
    size_t n = s.items.size();
    for (size_t k = 0; k < n && s.IsAlive(); k++) {
        // Backwards the items run in reverse, so where two drive the same value the earlier one
        // writes last.
        SequenceItem& item = s.items[forward ? k : n - 1 - k];
        if (item.isCallback) {
            if (forward && !item.fired && time >= item.time) {
                item.fired = true;
                if (fireCallbacks)
                    InvokeTweenCallback(item.callback, "sequence");
            } else if (!forward && time < item.time) {
                item.fired = false;
            }
            continue;
        }
        TweenRecord& child = records[item.child];
        if (child.generation != item.childGeneration || !child.IsAlive())
            continue;
        if (child.TargetLost()) {
            KillQuietly(item.child);
            continue;
        }
        // The child's delay is counted here, as Advance skips children: placed at 2 with a delay
        // of 0.5, at time 3 it stands at 0.5.
        float local = time - item.time - child.delay;
        // A child whose turn has not come is left alone, so it captures its start value only when
        // it begins. Once started it is held at 0 instead.
        if (!child.started && local < 0.0f)
            continue;
        float clamped = std::max(local, 0.0f);
        // At the sequence's end every part is at its end, whatever the rounding of the layout.
        if (child.loops >= 0)
            clamped = time >= s.duration ? child.LoopsDuration() : std::min(clamped, child.LoopsDuration());
        // Without this a finished child would write its value and call OnUpdate again on every
        // drive.
        if (child.started && clamped == child.elapsed)
            continue;
        Goto(item.child, clamped);
    }
}

void TweenSystem::Complete(uint32_t index) {
    TweenRecord& r = records[index];
    if (!r.IsAlive() || r.completed)
        return;
    if (r.hasParent) {
        Debug::LogError("Tween: a tween inside a sequence is controlled by its sequence");
        return;
    }
    r.delayElapsed = r.delay;
    if (r.loops >= 0) {
        Goto(index, r.LoopsDuration());
    } else {
        // Endless: finish the round under way.
        if (!r.started)
            Start(index);
        if (!r.IsAlive())
            return;
        Location at = Locate(r, r.elapsed);
        // Passing the same loop twice tells Apply that no round changed. A Yoyo round going back
        // ends on the start value.
        Apply(index, at.loop, 1.0f, at.loop);
        r.completed = true;
        if (r.IsAlive())
            InvokeTweenCallback(r.onComplete, "OnComplete");
    }
    if (r.IsAlive() && r.completed) {
        MarkDead(index);
        InvokeTweenCallback(r.onKill, "OnKill");
    }
}
