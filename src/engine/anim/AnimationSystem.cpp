/*
 * Keeps the list of enabled animators and advances them each frame. Animators enter the list in
 * their OnEnable and leave it in OnDisable; the list holds plain pointers and owns none of them.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

#include <algorithm>

AnimationSystem* AnimationSystem::Install(Engine& engine) {
    if (auto* existing = engine.GetSystem<AnimationSystem>())
        return existing;
    return engine.AddSystem<AnimationSystem>();
}

void AnimationSystem::Add(Animator* animator) {
    if (std::find(animators.begin(), animators.end(), animator) == animators.end())
        animators.push_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
    std::erase(animators, animator);
}

void AnimationSystem::Update(float deltaTime, float unscaledDeltaTime) {
    // Events may enable or disable animators: walk a copy.
    auto batch = animators;
    // An animator removed by an earlier one's event is still in the copy and may be gone, so its
    // pointer is looked up in the live list before it is used. One added meanwhile waits for the
    // next update.
    for (Animator* a : batch)
        if (std::find(animators.begin(), animators.end(), a) != animators.end())
            SafeCall(a, "Animator", [&] { a->Advance(a->unscaledTime ? unscaledDeltaTime : deltaTime, shown); });
}
