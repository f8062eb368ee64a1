/*
 * Spawns and moves particles on the CPU. Enabled emitters sit in one shared list, which All()
 * exposes for stepping. Play resets the clock and the burst index; each Simulate then moves the
 * living particles, drops the expired ones and only after that emits new ones through Emit and
 * SpawnOne, so a newborn is not aged in the step that creates it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Transform.h"
#include "engine/render/ActiveList.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float GRAVITY = 9.81f;
}

const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return ActiveList<ParticleSystem>::Items();
}

void ParticleSystem::Awake() {
    // Seeded from the instance ID, so the same ID repeats the same sequence; the large odd factor
    // sets neighbouring IDs far apart.
    rng.seed(static_cast<unsigned>(GetInstanceID() * 2654435761u + 1u));
}

void ParticleSystem::OnEnable() {
    ActiveList<ParticleSystem>::Add(this);
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    ActiveList<ParticleSystem>::Remove(this);
    Stop(true);
}

ParticleSystem::~ParticleSystem() {
    // Keeps All() from handing out a pointer to a destroyed emitter.
    ActiveList<ParticleSystem>::Remove(this);
}

void ParticleSystem::Play() {
    // A second Play does not restart a running emitter; Stop comes first for that.
    if (playing)
        return;
    playing = true;
    // Simulate walks the bursts with one forward index, so they must be in time order.
    std::stable_sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    elapsed = 0.0f;
    emitDebt = 0.0f;
    nextBurst = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear)
        Clear();
}

void ParticleSystem::Clear() {
    particles.clear();
}

float ParticleSystem::Draw(const Range& r) {
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return r.min + (r.max - r.min) * d(rng);
}

void ParticleSystem::SpawnOne() {
    // At the cap new particles are dropped; older ones are not replaced.
    if (static_cast<int>(particles.size()) >= maxParticles)
        return;
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    Vector3 offset{0.0f};
    Vector3 dir = Vec3::up;
    switch (shape) {
    case Shape::Sphere: {
        Vector3 v{unit(rng), unit(rng), unit(rng)};
        // A vector of almost no length cannot be normalised, so it becomes straight up.
        dir = glm::length(v) > 1e-4f ? glm::normalize(v) : Vec3::up;
        offset = dir * shapeRadius * std::abs(unit(rng));
        break;
    }
    case Shape::Cone: {
        float a = turn(rng);
        // The clamp keeps the tangent finite. At 25 degrees it is about 0.47, the most a direction
        // leans sideways per unit of height.
        float spread = std::tan(glm::radians(std::clamp(coneAngle, 0.0f, 89.0f))) * std::abs(unit(rng));
        dir = glm::normalize(Vector3{std::cos(a) * spread, 1.0f, std::sin(a) * spread});
        // The square root spreads starts evenly over the disc; a plain draw would crowd the
        // centre.
        float r = shapeRadius * std::sqrt(std::abs(unit(rng)));
        offset = Vector3{std::cos(a) * r, 0.0f, std::sin(a) * r};
        break;
    }
    case Shape::Point:
        break;
    }
    Particle p;
    const Transform* t = GetTransform();
    if (worldSpace && t) {
        p.position = t->TransformPoint(offset);
        p.velocity = t->TransformDirection(dir) * Draw(startSpeed);
    } else {
        p.position = offset;
        p.velocity = dir * Draw(startSpeed);
    }
    p.lifetime = std::max(0.01f, Draw(startLifetime));
    p.size = Draw(startSize);
    p.color = startColor;
    particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; i++)
        SpawnOne();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f)
        return;
    Vector3 gravity = Vec3::down * (GRAVITY * gravityModifier);
    // Drag 2 with a step of 0.1 s keeps 0.8 of the speed. The floor at zero stops a long step from
    // reversing the motion.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing)
        return;
    elapsed += dt;
    for (; nextBurst < bursts.size() && bursts[nextBurst].time <= elapsed; nextBurst++)
        Emit(bursts[nextBurst].count);
    // Fractions carry over: at 10 per second and 0.016 s steps the debt grows by 0.16, reaches
    // 1.12 on the seventh step, emits one and keeps 0.12.
    emitDebt += rateOverTime * dt;
    int whole = static_cast<int>(emitDebt);
    emitDebt -= whole;
    Emit(whole);
    if (elapsed >= duration) {
        if (looping) {
            // The overshoot is kept, so 1.03 s of a 1 s loop continues at 0.03. The floor avoids a
            // division by zero.
            elapsed = std::fmod(elapsed, std::max(duration, 1e-3f));
            nextBurst = 0;
        } else {
            playing = false;
        }
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    const Transform* t = GetTransform();
    return worldSpace || !t ? p.position : t->TransformPoint(p.position);
}
