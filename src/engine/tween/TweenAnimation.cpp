#include "engine/tween/TweenAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void TweenAnimation::CreateTween() {
    // A From tween ends on the authored pose: finish the old one first, or a remake mid-play would
    // take the in-between pose as the one to end on.
    tween.Kill(isFrom);
    Transform* t = GetTransform();
    switch (animationType) {
    case TweenAnimationType::Move:
        tween = Tween::Move(t, endValue, duration);
        break;
    case TweenAnimationType::LocalMove:
        tween = Tween::LocalMove(t, endValue, duration);
        break;
    case TweenAnimationType::Scale:
        tween = Tween::Scale(t, endValue, duration);
        break;
    case TweenAnimationType::Rotate:
        tween = Tween::Rotate(t, endValue, duration);
        break;
    case TweenAnimationType::LocalRotate:
        tween = Tween::LocalRotate(t, endValue, duration);
        break;
    }
    tween.Pause()
        .SetDelay(delay)
        .SetEase(ease)
        .SetLoops(loops, loopType)
        .SetUpdate(ignoreTimeScale)
        .SetRelative(isRelative);
    if (isFrom)
        tween.From();
}

void TweenAnimation::Play() {
    if (!tween.IsActive())
        CreateTween();
    tween.Play();
}

void TweenAnimation::Pause() {
    tween.Pause();
}

void TweenAnimation::Kill(bool complete) {
    tween.Kill(complete);
}

void TweenAnimation::Start() {
    if (autoPlay && !tween.IsActive())
        Play();
}
