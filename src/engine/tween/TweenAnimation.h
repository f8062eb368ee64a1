#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

// What an authored tween animates on its own transform.
enum class TweenAnimationType { Move, LocalMove, Scale, Rotate, LocalRotate };

// A tween set up on a template by the designer (an item's pop-in, a pulsing badge). With `autoPlay`
// it starts on its first frame; otherwise code adjusts it (say, a delay per item) and calls
// CreateTween() and Play(). The tween is tied to this object's transform.
class TweenAnimation : public Component {
public:
    TweenAnimationType animationType = TweenAnimationType::Scale;
    Vector3 endValue{1.0f}; // position, scale or Euler degrees
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool isFrom = false; // plays from endValue to the authored pose
    bool ignoreTimeScale = false;
    bool autoPlay = true;

    // Makes the tween from the current settings, paused, replacing one made before (a From tween
    // replaced is first finished, so the authored pose stays the one it plays to).
    void CreateTween();
    // Plays the tween, making it first if there is none.
    void Play();
    void Pause();
    void Kill(bool complete = false);
    TweenHandle GetTween() const { return tween; }

    void Start() override;

private:
    TweenHandle tween;
};
