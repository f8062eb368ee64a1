#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <string>

// Plays an AnimatorController on its object: parameters drive the transitions, clips move transforms
// and fire their events as calls to the object's components (Component::OnAnimationEvent). Activation starts
// the default state from the beginning.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;
    bool unscaledTime = false;
    // Its curves move only what is drawn (no collider, nothing the game reads): a run that shows
    // nothing leaves them out and keeps only the states, transitions and events.
    bool onlySeen = false;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    // Jumps to a state at a normalized time (0 = start).
    void Play(const std::string& state, float normalizedTime = 0.0f);
    const std::string& GetCurrentStateName() const { return currentState; }
    bool IsInState(const std::string& state) const { return currentState == state; }
    float GetNormalizedTime() const; // may exceed 1 for a looping clip that has wrapped

    // Advanced by the animation system each frame; `shown`: the run draws what it poses.
    void Advance(float deltaTime, bool shown = true);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Holds(const AnimatorCondition& c) const;
    void TryTransitions();
    void Enter(const AnimatorState* state, float time);
    void FireEvents(float from, float to);
    void ApplyCurves(float clipTime);
    bool HasParameter(const std::string& name) const;

    std::map<std::string, float> values;
    std::string currentState;
    const AnimatorState* state = nullptr;
    float stateTime = 0.0f; // seconds into the current state
    bool posing = true;     // the curves are applied (false while an unseen animator runs unshown)
};
