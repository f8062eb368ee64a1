#pragma once

#include "engine/core/EngineSystem.h"

#include <vector>

class Animator;
class Engine;

// Advances every active animator after the frame's routines, on scaled or unscaled time.
class AnimationSystem : public EngineSystem {
public:
    static AnimationSystem* Install(Engine& engine);
    int Order() const override { return 10; }
    void Update(float deltaTime, float unscaledDeltaTime) override;
    void Add(Animator* animator);
    void Remove(Animator* animator);
    // A run that draws nothing (a headless match): animators whose poses are only seen skip them.
    void SetShown(bool shown) { this->shown = shown; }

private:
    std::vector<Animator*> animators;
    bool shown = true;
};
