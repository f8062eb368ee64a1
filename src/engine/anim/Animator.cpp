/*
 * Runs a controller's state machine for one object. The setters only store values, all kinds of
 * parameter as floats in one map, and the next Advance acts on them. Advance tests the
 * transitions, moves the clock, fires the events it passed, poses the transforms and tests the
 * transitions again. Enter is the one way into a state, whether from activation, Play or a
 * transition.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <cmath>

void Animator::OnEnable() {
    // Like tweens, animators bring their system with them: a scene never plays frozen for want of it.
    if (Engine* engine = Engine::Current())
        AnimationSystem::Install(*engine)->Add(this);
    // Enabling starts afresh: values set before it are lost, and triggers begin unset whatever
    // their default says.
    values.clear();
    if (controller)
        for (auto& p : controller->parameters)
            values[p.name] = p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue;
    // A default state that cannot be found gives way to the first one listed. With no controller
    // or no states, Enter gets null and the animator stays idle.
    const AnimatorState* first = controller ? controller->FindState(controller->defaultState) : nullptr;
    if (controller && !first && !controller->states.empty())
        first = &controller->states.front();
    Enter(first, 0.0f);
}

void Animator::OnDisable() {
    if (auto* system = Engine::System<AnimationSystem>())
        system->Remove(this);
}

bool Animator::HasParameter(const std::string& name) const {
    if (controller && controller->FindParameter(name))
        return true;
    Debug::LogError("Parameter '" + name + "' does not exist.");
    return false;
}

void Animator::SetTrigger(const std::string& name) {
    if (HasParameter(name))
        values[name] = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
    if (HasParameter(name))
        values[name] = 0.0f;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (HasParameter(name))
        values[name] = value;
}
// Unlike the setters, reading an unknown name logs nothing and gives 0.
float Animator::GetFloat(const std::string& name) const {
    auto it = values.find(name);
    return it == values.end() ? 0.0f : it->second;
}
void Animator::SetBool(const std::string& name, bool value) {
    SetFloat(name, value ? 1.0f : 0.0f);
}
bool Animator::GetBool(const std::string& name) const {
    return GetFloat(name) != 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    // Integers travel as floats, which hold every whole number exactly only up to 16777216.
    SetFloat(name, static_cast<float>(value));
}
int Animator::GetInteger(const std::string& name) const {
    return static_cast<int>(std::lround(GetFloat(name)));
}

void Animator::Play(const std::string& name, float normalizedTime) {
    const AnimatorState* target = controller ? controller->FindState(name) : nullptr;
    if (!target) {
        Debug::LogError("Animator.Play: state '" + name + "' could not be found");
        return;
    }
    // The clock runs in seconds, so 0.5 of a 2-second clip starts at 1. A state without a clip
    // starts at 0.
    float length = target->clip ? target->clip->length : 0.0f;
    Enter(target, normalizedTime * length);
}

float Animator::GetNormalizedTime() const {
    float length = state && state->clip ? state->clip->length : 0.0f;
    // A state with no clip, or one of no length, counts as finished, so a transition with an exit
    // time of up to 1 can leave it at once.
    return length > 0.0f ? stateTime / length : 1.0f;
}

void Animator::Enter(const AnimatorState* next, float time) {
    // The state, its name and its clock are all set before the events below, since a receiver may
    // itself switch states.
    state = next;
    currentState = next ? next->name : std::string();
    stateTime = time;
    if (state && state->clip) {
        // Posing at once shows the new state without waiting for the next advance.
        ApplyCurves(std::min(time, state->clip->length));
        if (time == 0.0f)
            FireEvents(-1.0f, 0.0f); // events placed at the very start
    }
}

bool Animator::Holds(const AnimatorCondition& c) const {
    float v = GetFloat(c.parameter);
    switch (c.mode) {
    case AnimatorCondition::Mode::If:
        return v != 0.0f;
    case AnimatorCondition::Mode::IfNot:
        return v == 0.0f;
    case AnimatorCondition::Mode::Greater:
        return v > c.threshold;
    case AnimatorCondition::Mode::Less:
        return v < c.threshold;
    case AnimatorCondition::Mode::Equals:
        return v == c.threshold;
    case AnimatorCondition::Mode::NotEqual:
        return v != c.threshold;
    }
    return false;
}

void Animator::TryTransitions() {
    if (!controller)
        return;
    // The order of the list is the priority: the first transition that passes is taken, and at
    // most one in a call.
    for (auto& t : controller->transitions) {
        if (!t.from.empty() && t.from != currentState)
            continue;
        if (t.from.empty() && t.to == currentState)
            continue; // an any-state transition does not restart its own target
        // The normalized time keeps growing over the wraps of a loop, so an exit time of 0.75
        // holds from then on, not just late in each cycle.
        if (t.hasExitTime && GetNormalizedTime() < t.exitTime)
            continue;
        // A transition without conditions passes here, held back only by its exit time if it has
        // one.
        bool ok = true;
        for (auto& c : t.conditions)
            ok = ok && Holds(c);
        if (!ok)
            continue;
        // A trigger is used up by the transition it fires.
        for (auto& c : t.conditions)
            if (auto* p = controller->FindParameter(c.parameter); p && p->type == AnimatorParameterType::Trigger)
                values[c.parameter] = 0.0f;
        const AnimatorState* target = controller->FindState(t.to);
        if (!target) {
            Debug::LogError("Animator transition to unknown state '" + t.to + "'");
            continue;
        }
        Enter(target, 0.0f);
        return;
    }
}

void Animator::Advance(float deltaTime, bool shown) {
    // Set before the transitions are tried, because entering a state already applies its curves.
    posing = shown || !onlySeen;
    TryTransitions();
    if (!state || !state->clip)
        return;
    const AnimationClip& clip = *state->clip;
    float before = stateTime;
    stateTime += deltaTime * speed * state->speed;
    if (clip.loop && clip.length > 0.0f) {
        // Each wrap fires the rest of its cycle, then the events at the start of the next.
        int cycle = static_cast<int>(std::floor(before / clip.length));
        // `from` is the place within the current cycle. With length 1, going from 0.9 to 2.2 fires
        // 0.9 to 1, the start, 0 to 1, the start again, then 0 to 0.2.
        float from = before - cycle * clip.length;
        for (int guard = 0; guard < 100000; guard++) {
            float cycleEnd = (cycle + 1) * clip.length;
            if (stateTime < cycleEnd) {
                FireEvents(from, stateTime - cycle * clip.length);
                break;
            }
            FireEvents(from, clip.length);
            cycle++;
            // The range excludes its lower end, so -1 is what lets in events at exactly 0; the
            // next range begins at 0 and does not repeat them.
            FireEvents(-1.0f, 0.0f);
            from = 0.0f;
        }
        ApplyCurves(std::fmod(stateTime, clip.length));
    } else {
        // Past the end both limits stop making a range, so the last events fire once while the
        // final pose holds.
        FireEvents(before, std::min(stateTime, clip.length));
        ApplyCurves(std::min(stateTime, clip.length));
    }
    // A second look lets a transition with an exit time leave in the same frame that its clip gets
    // there.
    TryTransitions();
}

void Animator::FireEvents(float from, float to) {
    if (!state || !state->clip || to <= from)
        return;
    auto clip = state->clip; // an event may switch states
    GameObject* go = GetGameObject();
    for (auto& e : clip->events) {
        // Excluding `from` and including `to` lets consecutive ranges meet with no event lost or
        // fired twice.
        if (e.time <= from || e.time > to)
            continue;
        bool handled = false;
        // Walked by index with the size read anew, since a receiver may add components and move
        // the list's storage.
        for (size_t i = 0; i < go->Components().size(); i++) {
            Component* c = go->Components()[i].get();
            if (c->IsEnabled())
                handled = c->OnAnimationEvent(e.code) || handled;
        }
        if (!handled)
            Debug::LogError("AnimationEvent '" + e.name + "' on animation '" + clip->name +
                            "' has no receiver! Are you missing a component?");
    }
}

void Animator::ApplyCurves(float clipTime) {
    if (!posing || !state || !state->clip)
        return;
    Transform* root = GetTransform();
    // Only the properties with a curve are written; the others keep what an earlier state left in
    // them.
    for (auto& curve : state->clip->curves) {
        Transform* t = curve.path.empty() ? root : root->Find(curve.path);
        if (!t)
            continue;
        Vector3 v = curve.Evaluate(clipTime);
        switch (curve.property) {
        case TransformCurve::Property::LocalPosition:
            t->SetLocalPosition(v);
            break;
        case TransformCurve::Property::LocalScale:
            t->SetLocalScale(v);
            break;
        case TransformCurve::Property::LocalEulerAngles:
            t->SetLocalEulerAngles(v);
            break;
        }
    }
}
