/*
 * Checks particle emission, bursts, lifetime, gravity, activation and the presets by counting
 * particles, with no window or renderer involved. ParticleHarness registers the simulation with an
 * engine harness, and Make returns an effect with no steady rate and a fixed one-second life. A
 * test then sets the fields it examines, starts the effect or emits directly, and advances time
 * with Step or RunFor. Ranges with equal ends take chance out of the values that decide the
 * counts.
 */
#include "engine/render/ParticleSystem.h"
#include "content/kit/ParticlePresets.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSimulation.h"
#include "support/Harness.h"
#include <functional>

#include <gtest/gtest.h>

namespace {
struct ParticleHarness {
    Harness h;
    ParticleHarness() { h.engine.AddSystem<ParticleSimulation>(); }
    ParticleSystem* Make(bool playOnAwake) {
        // The scope lasts until Make returns, so playOnAwake and the other fields are all set
        // inside it.
        BuildScope build;
        ParticleSystem* p = h.Create("Effect")->AddComponent<ParticleSystem>();
        p->playOnAwake = playOnAwake;
        p->rateOverTime = 0.0f;
        p->startLifetime = {1.0f, 1.0f};
        return p;
    }
};
} // namespace

// Steady emission follows the rate while playing, and a stop ends it without killing live particles.
TEST(ParticleSystem, EmitsAtItsRateWhilePlaying) {
    ParticleHarness ph;
    ParticleSystem* p = ph.Make(false);
    p->rateOverTime = 30.0f;
    // Ten seconds outlasts the whole test, so a drop in the count could only come from Stop.
    p->startLifetime = {10.0f, 10.0f};
    ph.h.Step(30);
    EXPECT_EQ(p->GetParticleCount(), 0) << "not playing yet";
    p->Play();
    ph.h.RunFor(1.0f);
    // 30 per second for one second gives 30; the margin of 1 allows for how emission falls on
    // frame boundaries.
    EXPECT_NEAR(p->GetParticleCount(), 30, 1);
    p->Stop();
    ph.h.RunFor(0.5f);
    EXPECT_NEAR(p->GetParticleCount(), 30, 1);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsAlive());
    // Passing true removes the live particles as well, and the count and IsAlive change at once,
    // without another step.
    p->Stop(true);
    EXPECT_EQ(p->GetParticleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
}

// Bursts fire once per cycle at their time; a looping system fires them again each cycle.
TEST(ParticleSystem, BurstsFireAtTheirTimeEachCycle) {
    struct Case {
        bool looping;
        int expected;
    };
    // One cycle emits 4 + 8 = 12. After 0.3 + 2.6 = 2.9 seconds a looping system has fired at 0, 1
    // and 2 and at 0.5, 1.5 and 2.5, which makes 36; the fourth cycle would begin at 3.0.
    for (const Case& c : {Case{false, 12}, Case{true, 36}}) {
        ParticleHarness ph;
        ParticleSystem* p = ph.Make(false);
        // Nothing dies during the run, so the live count equals the total emitted.
        p->startLifetime = {100.0f, 100.0f};
        p->duration = 1.0f;
        p->looping = c.looping;
        // The list is not in time order: the later burst comes first, yet only the 4 particles of
        // time 0 may be out after 0.3 seconds.
        p->bursts = {{0.5f, 8}, {0.0f, 4}};
        p->Play();
        ph.h.RunFor(0.3f);
        EXPECT_EQ(p->GetParticleCount(), 4);
        ph.h.RunFor(2.6f);
        EXPECT_EQ(p->GetParticleCount(), c.expected) << (c.looping ? "looping" : "once");
    }
}

// Particles die at the end of their life; gravity pulls them down; the cap is never passed.
TEST(ParticleSystem, ParticlesLiveOutTheirLifetimeUnderGravity) {
    ParticleHarness ph;
    ParticleSystem* p = ph.Make(false);
    p->startLifetime = {0.5f, 0.5f};
    p->startSpeed = {0.0f, 0.0f};
    p->gravityModifier = 1.0f;
    p->maxParticles = 5;
    // Emit works without Play and takes effect at once; of the 20 asked for, the cap lets 5
    // through.
    p->Emit(20);
    EXPECT_EQ(p->GetParticleCount(), 5);
    ph.h.RunFor(0.25f);
    ASSERT_EQ(p->GetParticleCount(), 5);
    // With no starting speed only gravity moves the particle. At about 9.8 it falls 0.5 x 9.8 x
    // 0.25² = 0.31, so the bound leaves room for the step size.
    EXPECT_LT(p->Particles()[0].position.y, -0.2f);
    // The total is now 0.55 seconds, just past the life of 0.5.
    ph.h.RunFor(0.3f);
    EXPECT_EQ(p->GetParticleCount(), 0);
}

// Play on awake starts with activation; deactivating clears; emission is world-space by default.
TEST(ParticleSystem, FollowsItsObjectsActivation) {
    ParticleHarness ph;
    ParticleSystem* p = ph.Make(true);
    p->rateOverTime = 20.0f;
    p->startSpeed = {0.0f, 0.0f};
    // With no radius and no speed, a particle stays exactly where the emitter stood at its birth.
    p->shapeRadius = 0.0f;
    p->GetTransform()->SetPosition({5, 0, 0});
    ph.h.RunFor(0.5f);
    ASSERT_GT(p->GetParticleCount(), 0);
    EXPECT_NEAR(p->WorldPosition(p->Particles()[0]).x, 5.0f, 1e-4f);
    p->GetTransform()->SetPosition({-5, 0, 0});
    EXPECT_NEAR(p->WorldPosition(p->Particles()[0]).x, 5.0f, 1e-4f) << "world-space particles stay put";
    // Both switches act immediately, with no step between. Playing resumes on its own because
    // playOnAwake is set.
    p->GetGameObject()->SetActive(false);
    EXPECT_EQ(p->GetParticleCount(), 0);
    EXPECT_FALSE(p->IsPlaying());
    p->GetGameObject()->SetActive(true);
    EXPECT_TRUE(p->IsPlaying());
}

// Each preset makes a working effect: it emits once played, and one-shot effects end by themselves.
TEST(ParticlePresetsTest, EveryPresetEmitsAndOneShotsEnd) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> apply;
        bool oneShot;
    };
    const Case cases[] = {
        {"trail", [](ParticleSystem& p) { ParticlePresets::Trail(p, Colors::Hex(0xff0000)); }, false},
        {"hit", [](ParticleSystem& p) { ParticlePresets::Hit(p, Colors::Hex(0x00ff00)); }, true},
        {"smoke", [](ParticleSystem& p) { ParticlePresets::Smoke(p); }, false},
        {"lightning", [](ParticleSystem& p) { ParticlePresets::Lightning(p); }, false},
        {"upgrade", [](ParticleSystem& p) { ParticlePresets::Upgrade(p); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleHarness ph;
        ParticleSystem* p = ph.Make(false);
        // Make leaves the steady rate at 0, so the preset itself has to bring the emission that
        // the count below expects.
        c.apply(*p);
        p->Play();
        ph.h.RunFor(0.2f);
        EXPECT_GT(p->GetParticleCount(), 0);
        // After 4.2 seconds in all, a one-shot must have stopped and lost its last particle, while
        // the others must still be alive.
        ph.h.RunFor(4.0f);
        EXPECT_EQ(p->IsAlive(), !c.oneShot);
    }
}
