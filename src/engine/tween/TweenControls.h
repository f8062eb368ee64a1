#pragma once

#include "engine/core/Debug.h"
#include "engine/tween/TweenSystem.h"

#include <fmt/format.h>
#include <utility>

// The settings and controls that tweens and sequences share, written for chaining:
//   Tween::Move(t, p, 0.5f).SetDelay(0.2f).SetLoops(2, LoopType::Yoyo).OnComplete([] { ... });
// A handle stays valid after its tween ends; it then reads as inactive and every call does nothing.
// Settings belong before the first frame the tween plays; a tween inside a sequence is set up before
// it is added, and afterwards only its sequence is controlled.
template <class Self> class TweenControls {
public:
    TweenId Id() const { return id; }

    // Waiting, running or paused; false once it completed or was killed (or its target died).
    bool IsActive() const { return Find() != nullptr; }
    // Active and not paused.
    bool IsPlaying() const {
        const TweenRecord* r = Find();
        return r && !r->paused;
    }
    // Seconds played (delay excluded, all loops counted; endless ones count within their latest two
    // rounds) and the length of one loop.
    float Elapsed() const {
        const TweenRecord* r = Find();
        return r ? r->elapsed : 0.0f;
    }
    float Duration() const {
        const TweenRecord* r = Find();
        return r ? r->duration : 0.0f;
    }

    Self& SetDelay(float seconds) {
        if (TweenRecord* r = Edit("SetDelay")) {
            if (!(seconds >= 0.0f)) {
                Debug::LogError("Tween.SetDelay: the delay must be 0 or more seconds");
                seconds = 0.0f;
            }
            r->delay = seconds;
        }
        return Me();
    }
    // loops: how many times it plays (-1: without end). With Yoyo, 2 loops go there and back.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (TweenRecord* r = Edit("SetLoops")) {
            if (loops == 0) {
                loops = 1;
            } else if (loops < -1) {
                Debug::LogError("Tween.SetLoops: loops must be -1 (endless) or at least 1");
                loops = 1;
            }
            r->loops = loops;
            r->loopType = type;
        }
        return Me();
    }
    Self& SetEase(Ease ease) {
        if (TweenRecord* r = Find())
            r->ease.ease = ease;
        return Me();
    }
    // Back: the overshoot; Elastic: the amplitude.
    Self& SetEase(Ease ease, float overshootOrAmplitude) {
        if (TweenRecord* r = Find())
            r->ease = EaseShape{ease, overshootOrAmplitude, overshootOrAmplitude, EASE_ELASTIC_PERIOD};
        return Me();
    }
    // Elastic: amplitude and period (a share of the tween's length).
    Self& SetEase(Ease ease, float amplitude, float period) {
        if (TweenRecord* r = Find())
            r->ease = EaseShape{ease, EASE_BACK_OVERSHOOT, amplitude, period};
        return Me();
    }
    // true: advance with the real frame time, so it also runs while the time scale is 0.
    Self& SetUpdate(bool unscaledTime) {
        if (TweenRecord* r = Find())
            r->unscaled = unscaledTime;
        return Me();
    }
    // Ties the tween to an object: Tween::Kill(target) finds it, and it ends quietly once the
    // object is destroyed. Transform tweens are tied to their transform already.
    Self& SetTarget(Object* target) {
        if (TweenRecord* r = Find()) {
            r->target = target;
            r->targetLife = target ? target->Life() : nullptr;
        }
        return Me();
    }

    Self& OnStart(TweenCallback callback) { return Set(&TweenRecord::onStart, std::move(callback)); }
    Self& OnUpdate(TweenCallback callback) { return Set(&TweenRecord::onUpdate, std::move(callback)); }
    Self& OnStepComplete(TweenCallback callback) { return Set(&TweenRecord::onStepComplete, std::move(callback)); }
    Self& OnComplete(TweenCallback callback) { return Set(&TweenRecord::onComplete, std::move(callback)); }
    Self& OnKill(TweenCallback callback) { return Set(&TweenRecord::onKill, std::move(callback)); }

    Self& Pause() {
        if (TweenRecord* r = Control())
            r->paused = true;
        return Me();
    }
    Self& Play() {
        if (TweenRecord* r = Control())
            r->paused = false;
        return Me();
    }
    // Ends the tween where it stands; with `complete` it first jumps to its end and calls OnComplete.
    // OnKill is called either way.
    void Kill(bool complete = false) {
        if (Control())
            TweenSystem::Owner(id)->Kill(id.index, complete);
    }
    // Jumps to the end (the end of the current round when endless), calls OnComplete, and ends.
    void Complete() {
        if (Control())
            TweenSystem::Owner(id)->Complete(id.index);
    }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenId tweenId) : id(tweenId) {}

    TweenRecord* Find() const {
        TweenSystem* system = TweenSystem::Owner(id);
        return system ? system->Resolve(id) : nullptr;
    }
    // A setting that fixes the tween's length may not change once a sequence has placed it.
    TweenRecord* Edit(const char* what) const {
        TweenRecord* r = Find();
        if (r && r->hasParent) {
            Debug::LogError(fmt::format("Tween.{}: the tween is already in a sequence", what));
            return nullptr;
        }
        return r;
    }
    TweenRecord* Control() const {
        TweenRecord* r = Find();
        if (r && r->hasParent) {
            Debug::LogError("Tween: a tween inside a sequence is controlled by its sequence");
            return nullptr;
        }
        return r;
    }
    Self& Me() { return static_cast<Self&>(*this); }
    Self& Set(TweenCallback TweenRecord::*field, TweenCallback callback) {
        if (TweenRecord* r = Find())
            r->*field = std::move(callback);
        return Me();
    }

    TweenId id;
};
