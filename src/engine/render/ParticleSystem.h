#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

#include <cstdint>
#include <random>
#include <vector>

// A CPU particle emitter: bursts and a steady rate of short-lived sprites with speed, gravity, size and
// colour over their life. The ParticleSimulation system advances every emitter, with or without a
// renderer, so effects behave the same headless.
class ParticleSystem : public Component {
public:
    struct Range {
        float min = 1.0f;
        float max = 1.0f;
    };
    enum class Shape { Sphere, Cone, Point };
    struct Burst {
        float time = 0.0f;
        int count = 10;
    };
    struct Particle {
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color{1.0f};
    };

    // Designer values.
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    Range startLifetime{1.0f, 1.0f};
    Range startSpeed{2.0f, 4.0f};
    Range startSize{0.3f, 0.5f};
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f}; // colour at the end of a particle's life (faded by default)
    float endSizeFactor = 0.5f;
    float gravityModifier = 0.0f; // 1 = normal gravity (9.81 down)
    float drag = 0.0f;            // fraction of speed lost per second
    float rateOverTime = 10.0f;   // particles per second while playing
    std::vector<Burst> bursts;
    int maxParticles = 500;
    Shape shape = Shape::Cone;
    float shapeRadius = 0.2f;
    float coneAngle = 25.0f; // degrees around the object's +Y
    bool worldSpace = true;  // particles stay where they were emitted when the object moves
    bool additive = false;   // glowing effects add light instead of covering
    bool useUnscaledTime = false;

    void Play();
    // Ends emission; live particles fade out unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return playing; }
    bool IsAlive() const { return playing || !particles.empty(); }
    int GetParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Particle position in the world (local-space emitters follow the object).
    Vector3 WorldPosition(const Particle& p) const;
    float PlaybackTime() const { return elapsed; }

    // One step of `dt` seconds; called by ParticleSimulation.
    void Simulate(float dt);

    static const std::vector<ParticleSystem*>& All();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~ParticleSystem() override;

private:
    float Draw(const Range& r);
    void SpawnOne();
    std::vector<Particle> particles;
    bool playing = false;
    float elapsed = 0.0f;
    float emitDebt = 0.0f;
    size_t nextBurst = 0;
    std::minstd_rand rng; // own generator: effects never disturb the game's repeatable draws
};
