#pragma once

#include "engine/tween/TweenControls.h"

// A tween made by one of the Tween factories. Copy it freely; keep it in a field to kill the tween
// later. Default-constructed, it names no tween.
class TweenHandle : public TweenControls<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId tweenId) : TweenControls(tweenId) {}

    // The end value counts as an offset from the start value (rotations: turned on top of it).
    TweenHandle& SetRelative(bool relative = true) {
        if (TweenRecord* r = Edit("SetRelative"))
            r->relative = relative;
        return *this;
    }
    // Plays from the given value to the current one; the given value shows at once.
    TweenHandle& From() {
        TweenRecord* r = Edit("From");
        if (r && !r->started && !r->captured && !r->IsSequence()) {
            r->from = true;
            TweenSystem::Owner(id)->CaptureNow(id.index);
        }
        return *this;
    }
};
