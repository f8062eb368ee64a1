#pragma once

#include "engine/tween/TweenHandle.h"

#include <utility>

// A timeline of tweens, intervals and callbacks that plays as one tween (loops, delay, callbacks,
// kill). Build it in the frame it is made, before it starts:
//   Tween::Sequence().Append(Tween::Scale(t, 1.1f, 0.1f)).Append(Tween::Scale(t, 1.0f, 0.1f)).SetLoops(2);
// Nested tweens are driven by the sequence: their own delays count as part of their place, and
// they cannot be paused or killed on their own. Callbacks fire when the sequence plays forwards past
// them (again in every round); a Yoyo round played backwards calls none. Incremental loops of a
// sequence restart.
class SequenceHandle : public TweenControls<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(TweenId tweenId) : TweenControls(tweenId) {}
    operator TweenHandle() const { return TweenHandle(id); }

    // After everything placed so far.
    SequenceHandle& Append(const TweenHandle& tween) { return Place(tween.Id(), &TweenSystem::Append); }
    SequenceHandle& Append(const SequenceHandle& sequence) { return Place(sequence.Id(), &TweenSystem::Append); }
    // At the same time as the tween placed last.
    SequenceHandle& Join(const TweenHandle& tween) { return Place(tween.Id(), &TweenSystem::Join); }
    SequenceHandle& Join(const SequenceHandle& sequence) { return Place(sequence.Id(), &TweenSystem::Join); }
    // At `time` seconds from the sequence's start.
    SequenceHandle& Insert(float time, const TweenHandle& tween) { return InsertId(time, tween.Id()); }
    SequenceHandle& Insert(float time, const SequenceHandle& sequence) { return InsertId(time, sequence.Id()); }
    SequenceHandle& AppendInterval(float seconds) {
        if (Find())
            TweenSystem::Owner(id)->AppendInterval(id.index, seconds);
        return *this;
    }
    SequenceHandle& AppendCallback(TweenCallback callback) {
        if (TweenRecord* r = Find())
            TweenSystem::Owner(id)->InsertCallback(id.index, r->duration, std::move(callback));
        return *this;
    }
    SequenceHandle& InsertCallback(float time, TweenCallback callback) {
        if (Find())
            TweenSystem::Owner(id)->InsertCallback(id.index, time, std::move(callback));
        return *this;
    }

private:
    SequenceHandle& Place(const TweenId& child, void (TweenSystem::*place)(uint32_t, const TweenId&)) {
        if (Find())
            (TweenSystem::Owner(id)->*place)(id.index, child);
        return *this;
    }
    SequenceHandle& InsertId(float time, const TweenId& child) {
        if (Find())
            TweenSystem::Owner(id)->Insert(id.index, time, child, "Insert");
        return *this;
    }
};
