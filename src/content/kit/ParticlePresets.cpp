/*
 * Keeps each effect as one constant row of settings and copies a row onto an emitter. A public
 * function picks its row and passes it to Apply, which overwrites the emitter's settings; the
 * three that take a colour then replace colours the row has just set, so that step has to come
 * after Apply. Nothing here starts an emitter: a row only decides its playOnAwake flag. The code
 * keeps no changing state, so presets can be applied in any order and to any number of emitters.
 */
#include "content/kit/ParticlePresets.h"

#include "engine/render/ParticleSystem.h"

namespace ParticlePresets {

namespace {
using Shape = ParticleSystem::Shape;

// Everything an effect sets, one row per effect.
struct Effect {
    // Rows fill these fields by position, so a new or moved field means editing each row. Swapping
    // two neighbours of the same type, such as gravity and drag, still compiles and quietly
    // changes the effects.
    bool playOnAwake, looping;
    // With rate at 0, as in HIT, the burst is the row's only source of particles.
    float duration, rate;
    int burst; // particles at the start of each cycle
    ParticleSystem::Range lifetime, speed, size;
    // White in the rows whose public function takes a colour, as it is replaced there.
    Color start, end;
    // endSize is a factor on the starting size, not a size: a SMOKE particle born at 1.5 ends at
    // 3.3.
    float endSize, gravity, drag;
    Shape shape;
    // A row with Shape::Sphere has to give cone a value too, since additive comes after it.
    float radius, cone;
    // Off for smoke, confetti and the gold ring: additive blending can only brighten what is
    // behind, so grey or solid colours would wash out on a bright ground.
    bool additive;
};

// At 40 particles a second living 0.25 to 0.4 s, about 10 to 16 are alive at once, which sets how
// dense the trail looks. Trail replaces both colours.
constexpr Effect TRAIL{true,         true,          1.0f,          40.0f,         0,    {0.25f, 0.4f},
                       {0.0f, 0.3f}, {0.35f, 0.5f}, Colors::white, Colors::clear, 0.2f, 0.0f,
                       0.0f,         Shape::Sphere, 0.1f,          25.0f,         true};
constexpr Effect HIT{true,         false,        0.5f,           0.0f,          24,
                     {0.3f, 0.5f}, {3.0f, 6.0f}, {0.25f, 0.45f}, Colors::white, Color{1, 1, 1, 0},
                     0.3f,         0.6f,         2.0f,           Shape::Sphere, 0.2f,
                     25.0f,        true};
// 12 puffs a second living 1.8 to 2.6 s keep roughly 22 to 31 alive once the effect has settled;
// raising rate or lifetime raises that count in step.
constexpr Effect SMOKE{true,
                       true,
                       2.0f,
                       12.0f,
                       0,
                       {1.8f, 2.6f},
                       {1.0f, 2.0f},
                       {1.2f, 2.0f},
                       Color{0.55f, 0.55f, 0.58f, 0.7f},
                       Color{0.8f, 0.8f, 0.82f, 0.0f},
                       2.2f,
                       -0.05f,
                       0.5f,
                       Shape::Cone,
                       1.5f,
                       20.0f,
                       false};
// Loops a burst of 18 every 0.3 s. The longest life is 0.25 s, so one flash is gone before the
// next begins; lifetimes above 0.3 would run the flashes together and lose the flicker.
constexpr Effect LIGHTNING{true,
                           true,
                           0.3f,
                           0.0f,
                           18,
                           {0.1f, 0.25f},
                           {6.0f, 12.0f},
                           {0.2f, 0.4f},
                           Color{0.75f, 0.9f, 1.0f, 1.0f},
                           Color{0.4f, 0.5f, 1.0f, 0.0f},
                           0.5f,
                           0.0f,
                           0.0f,
                           Shape::Sphere,
                           0.3f,
                           25.0f,
                           true};
// Burst and rate add up here: 30 at the start plus 30 a second for 1 s, about 60 in all.
constexpr Effect UPGRADE{false,
                         false,
                         1.0f,
                         30.0f,
                         30,
                         {0.8f, 1.2f},
                         {2.0f, 3.5f},
                         {0.2f, 0.35f},
                         Color{1.0f, 0.85f, 0.3f, 1.0f},
                         Color{1.0f, 1.0f, 0.8f, 0.0f},
                         0.4f,
                         0.0f,
                         0.0f,
                         Shape::Cone,
                         1.2f,
                         12.0f,
                         true};

// The sparks shrink to a tenth of their size, so one born at 0.3 ends at 0.03.
constexpr Effect SPARKLES{false,
                          false,
                          0.7f,
                          0.0f,
                          40,
                          {0.45f, 0.75f},
                          {5.0f, 9.0f},
                          {0.22f, 0.38f},
                          Color{1.0f, 0.92f, 0.45f, 1.0f},
                          Color{1.0f, 1.0f, 0.9f, 0.0f},
                          0.1f,
                          0.35f,
                          1.5f,
                          Shape::Cone,
                          0.4f,
                          30.0f,
                          true};
constexpr Effect SMOKE_PUFF{false,
                            false,
                            0.9f,
                            0.0f,
                            22,
                            {0.8f, 1.2f},
                            {1.0f, 2.2f},
                            {1.3f, 2.1f},
                            Color{0.62f, 0.63f, 0.66f, 0.85f},
                            Color{0.86f, 0.86f, 0.88f, 0.0f},
                            2.6f,
                            -0.08f,
                            1.2f,
                            Shape::Sphere,
                            0.5f,
                            25.0f,
                            false};
// Has the strongest gravity of the rows, 1.1, which brings the flakes back down after they are
// thrown up.
constexpr Effect CONFETTI{false,         false,         0.9f,          0.0f,          18,   {0.8f, 1.2f},
                          {6.0f, 10.0f}, {0.34f, 0.5f}, Colors::white, Colors::white, 0.9f, 1.1f,
                          0.8f,          Shape::Cone,   0.3f,          40.0f,         false};

// The level-up: a wide flat ring of solid gold shooting outwards round the hole (solid, so it reads on
// light pavement), and a fountain of light rising from its middle.
constexpr Effect LEVEL_UP_RING{false,
                               false,
                               0.8f,
                               0.0f,
                               90,
                               {0.5f, 0.7f},
                               {9.0f, 12.0f},
                               {0.5f, 0.8f},
                               Color{1.0f, 0.78f, 0.1f, 1.0f},
                               Color{1.0f, 0.45f, 0.05f, 0.0f},
                               0.6f,
                               0.0f,
                               2.5f,
                               Shape::Cone,
                               0.6f,
                               88.0f,
                               false};
// Narrow where the ring is wide: a cone of 18 against 88, with faster particles that live longer.
constexpr Effect LEVEL_UP_FOUNTAIN{false,
                                   false,
                                   0.9f,
                                   0.0f,
                                   40,
                                   {0.7f, 1.0f},
                                   {8.0f, 14.0f},
                                   {0.3f, 0.5f},
                                   Color{1.0f, 1.0f, 0.75f, 1.0f},
                                   Color{1.0f, 0.9f, 0.4f, 0.0f},
                                   0.3f,
                                   0.6f,
                                   1.0f,
                                   Shape::Cone,
                                   0.4f,
                                   18.0f,
                                   true};

void Apply(ParticleSystem& p, const Effect& e) {
    p.playOnAwake = e.playOnAwake;
    p.looping = e.looping;
    p.duration = e.duration;
    p.rateOverTime = e.rate;
    // Without this, a second preset on the same emitter would add its burst to the earlier one.
    p.bursts.clear();
    // A rate-only row such as TRAIL leaves the list empty.
    if (e.burst > 0)
        p.bursts.push_back({0.0f, e.burst});
    p.startLifetime = e.lifetime;
    p.startSpeed = e.speed;
    p.startSize = e.size;
    p.startColor = e.start;
    p.endColor = e.end;
    p.endSizeFactor = e.endSize;
    p.gravityModifier = e.gravity;
    p.drag = e.drag;
    p.shape = e.shape;
    p.shapeRadius = e.radius;
    p.coneAngle = e.cone;
    // Fixed for each effect, hence no field in Effect: particles already released stay where they
    // are while the emitter moves on, which a trail depends on.
    p.worldSpace = true;
    p.additive = e.additive;
}
} // namespace

void Trail(ParticleSystem& p, const Color& color) {
    Apply(p, TRAIL);
    p.startColor = color;
    // Same red, green and blue as the start, so the particles fade out without changing hue.
    p.endColor = Color{color.x, color.y, color.z, 0.0f};
}

void Hit(ParticleSystem& p, const Color& color) {
    Apply(p, HIT);
    // Only the start is replaced. The end stays the row's transparent white, so the sparks pale as
    // they fade.
    p.startColor = color;
}

void Smoke(ParticleSystem& p) {
    Apply(p, SMOKE);
}
void Lightning(ParticleSystem& p) {
    Apply(p, LIGHTNING);
}
void Upgrade(ParticleSystem& p) {
    Apply(p, UPGRADE);
}

// The ring and the fountain need an emitter each: Apply overwrites the whole set, so calling both
// on one would leave only the later.
void LevelUpRing(ParticleSystem& p) {
    Apply(p, LEVEL_UP_RING);
}
void LevelUpFountain(ParticleSystem& p) {
    Apply(p, LEVEL_UP_FOUNTAIN);
}

void SwallowSparkles(ParticleSystem& p) {
    Apply(p, SPARKLES);
}
void SwallowSmoke(ParticleSystem& p) {
    Apply(p, SMOKE_PUFF);
}
void SwallowConfetti(ParticleSystem& p, const Color& color) {
    Apply(p, CONFETTI);
    p.startColor = color;
    // Flakes keep their colour to the end and only fade in the last moment.
    p.endColor = Color{color.x, color.y, color.z, 0.0f};
}

} // namespace ParticlePresets
