#include "content/skins/SwallowEffectStyles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "support/Harness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

// What a burst looks like `seconds` after it started: how its live particles move, how big they have
// grown against their start, how many colours they show and whether they glow.
struct Look {
    int alive = 0;
    float meanRise = 0.0f; // mean upward speed
    float growth = 0.0f;   // how much a particle grows over its life
    size_t colours = 0;
    bool additive = false;
};

Look Watch(int effect, float seconds) {
    GameObject* go = Instantiate(Resources::Load("SwallowEffects/" + std::to_string(effect)));
    auto emitters = go->GetComponentsInChildren<ParticleSystem>();
    for (ParticleSystem* p : emitters)
        p->Play();
    for (float t = 0.0f; t < seconds; t += 0.02f)
        for (ParticleSystem* p : emitters)
            p->Simulate(0.02f);
    Look look;
    std::set<std::tuple<int, int, int>> colours;
    for (ParticleSystem* p : emitters) {
        look.additive = look.additive || p->additive;
        look.growth = std::max(look.growth, p->endSizeFactor);
        for (const auto& particle : p->Particles()) {
            look.alive++;
            look.meanRise += particle.velocity.y;
            colours.insert({static_cast<int>(particle.color.x * 10), static_cast<int>(particle.color.y * 10),
                            static_cast<int>(particle.color.z * 10)});
        }
    }
    if (look.alive > 0)
        look.meanRise /= static_cast<float>(look.alive);
    look.colours = colours.size();
    return look;
}

} // namespace

// The three effects of the effects tab read differently: glowing sparkles still shooting up, a puff of
// smoke that swells, confetti of several colours already falling back.
TEST(SwallowEffects, TheThreeEffectsReadDifferently) {
    Harness h;
    SwallowEffectStyles::RegisterTemplates();
    Look sparkles = Watch(0, 0.2f);
    Look smoke = Watch(1, 0.4f);
    Look confetti = Watch(2, 0.7f);
    for (const Look& l : {sparkles, smoke, confetti})
        EXPECT_GT(l.alive, 8);
    EXPECT_TRUE(sparkles.additive);
    EXPECT_GT(sparkles.meanRise, 1.0f);
    EXPECT_LT(sparkles.growth, 0.9f) << "sparkles twinkle out";
    EXPECT_FALSE(smoke.additive);
    EXPECT_GT(smoke.growth, 1.3f) << "smoke swells";
    EXPECT_FALSE(confetti.additive);
    EXPECT_LT(confetti.meanRise, 0.0f) << "confetti falls back";
    EXPECT_GE(confetti.colours, 4u);
    EXPECT_LE(sparkles.colours + smoke.colours, confetti.colours + 4);
}
