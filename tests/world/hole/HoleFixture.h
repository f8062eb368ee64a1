#pragma once

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/Harness.h"
#include "support/levels/TestLevel.h"
#include "world/hole/HoleController.h"
#include "world/hole/Obstacle.h"
#include "world/hole/ScriptableHoleData.h"
#include "world/hole/SwallowNames.h"

#include <gtest/gtest.h>

// The test level on real physics: ground, holes and objects built by code, run headless.
class HoleScenario : public testing::Test {
protected:
    Harness h;
    PhysicsWorld* world = PhysicsWorld::Install(h.engine);
    ScriptableHoleData table;
    TestLevel level;

    HoleScenario() {
        TestLevel::ConfigurePhysics();
        level.BuildGround();
        table.holeLevels = {{0, 1.0f}, {10, 1.2f}, {25, 1.25f}};
    }
    ~HoleScenario() override { Layers::ResetToDefaults(); }

    static int InHole() { return SwallowNames::ObstacleInHoleLayer(); }
    static int Resting() { return SwallowNames::ObstacleLayer(); }

    // Runs frames until `n` more physics steps have run.
    void Steps(int n) {
        int target = Time::fixedStepCount + n;
        while (Time::fixedStepCount < target)
            h.Step();
    }
    // Moves the hole in a straight line at `speed`, one frame at a time, calling `watch` every frame.
    template <class F> void Drive(HoleController* hole, const Vector3& to, float speed, F&& watch) {
        Transform* t = hole->GetTransform();
        for (int guard = 0; guard < 100000; guard++) {
            Vector3 p = t->GetPosition();
            if (Vec3::Distance(p, to) < 1e-4f)
                break;
            t->SetPosition(Vec3::MoveTowards(p, to, speed * h.engine.fixedFrameTime));
            h.Step();
            watch();
        }
    }
};
