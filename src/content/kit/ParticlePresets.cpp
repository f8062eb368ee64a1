#include "content/kit/ParticlePresets.h"

#include "engine/render/ParticleSystem.h"

namespace ParticlePresets {

void Trail(ParticleSystem& p, const Color& color) {
    p.playOnAwake = true;
    p.looping = true;
    p.duration = 1.0f;
    p.rateOverTime = 40.0f;
    p.startLifetime = {0.25f, 0.4f};
    p.startSpeed = {0.0f, 0.3f};
    p.startSize = {0.35f, 0.5f};
    p.startColor = color;
    p.endColor = Color{color.x, color.y, color.z, 0.0f};
    p.endSizeFactor = 0.2f;
    p.shape = ParticleSystem::Shape::Sphere;
    p.shapeRadius = 0.1f;
    p.worldSpace = true;
    p.additive = true;
}

void Hit(ParticleSystem& p, const Color& color) {
    p.playOnAwake = true;
    p.looping = false;
    p.duration = 0.5f;
    p.rateOverTime = 0.0f;
    p.bursts = {{0.0f, 24}};
    p.startLifetime = {0.3f, 0.5f};
    p.startSpeed = {3.0f, 6.0f};
    p.startSize = {0.25f, 0.45f};
    p.startColor = color;
    p.endColor = Color{1.0f, 1.0f, 1.0f, 0.0f};
    p.endSizeFactor = 0.3f;
    p.gravityModifier = 0.6f;
    p.drag = 2.0f;
    p.shape = ParticleSystem::Shape::Sphere;
    p.shapeRadius = 0.2f;
    p.additive = true;
}

void Smoke(ParticleSystem& p) {
    p.playOnAwake = true;
    p.looping = true;
    p.duration = 2.0f;
    p.rateOverTime = 12.0f;
    p.startLifetime = {1.8f, 2.6f};
    p.startSpeed = {1.0f, 2.0f};
    p.startSize = {1.2f, 2.0f};
    p.startColor = Color{0.55f, 0.55f, 0.58f, 0.7f};
    p.endColor = Color{0.8f, 0.8f, 0.82f, 0.0f};
    p.endSizeFactor = 2.2f;
    p.gravityModifier = -0.05f;
    p.drag = 0.5f;
    p.shape = ParticleSystem::Shape::Cone;
    p.coneAngle = 20.0f;
    p.shapeRadius = 1.5f;
    p.additive = false;
}

void Lightning(ParticleSystem& p) {
    p.playOnAwake = true;
    p.looping = true;
    p.duration = 0.3f;
    p.rateOverTime = 0.0f;
    p.bursts = {{0.0f, 18}};
    p.startLifetime = {0.1f, 0.25f};
    p.startSpeed = {6.0f, 12.0f};
    p.startSize = {0.2f, 0.4f};
    p.startColor = Color{0.75f, 0.9f, 1.0f, 1.0f};
    p.endColor = Color{0.4f, 0.5f, 1.0f, 0.0f};
    p.endSizeFactor = 0.5f;
    p.shape = ParticleSystem::Shape::Sphere;
    p.shapeRadius = 0.3f;
    p.additive = true;
}

void Upgrade(ParticleSystem& p) {
    p.playOnAwake = false;
    p.looping = false;
    p.duration = 1.0f;
    p.rateOverTime = 30.0f;
    p.bursts = {{0.0f, 30}};
    p.startLifetime = {0.8f, 1.2f};
    p.startSpeed = {2.0f, 3.5f};
    p.startSize = {0.2f, 0.35f};
    p.startColor = Color{1.0f, 0.85f, 0.3f, 1.0f};
    p.endColor = Color{1.0f, 1.0f, 0.8f, 0.0f};
    p.endSizeFactor = 0.4f;
    p.shape = ParticleSystem::Shape::Cone;
    p.coneAngle = 12.0f;
    p.shapeRadius = 1.2f;
    p.additive = true;
}

} // namespace ParticlePresets
