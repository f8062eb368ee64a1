#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

// A headless engine with the tween system installed, as the game's boot does it.
class TweenHarness : public Harness {
public:
    explicit TweenHarness(float frameTime = 1.0f / 60.0f) : Harness(frameTime) { TweenSystem::Install(engine); }
    TweenSystem& Tweens() { return *engine.GetSystem<TweenSystem>(); }
    Transform* Make(const Vector3& position = Vec3::zero, Transform* parent = nullptr) {
        Transform* t = Create("Tweened", parent)->GetTransform();
        t->SetPosition(position);
        return t;
    }
    // Whole frames of 1/60 s covering `seconds`.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
