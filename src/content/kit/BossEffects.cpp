/*
 * Builds boss-fight effects as small object trees and returns the root of each. Particles makes
 * one particle system from a preset and scales it; LightningBolt and LightBall add a glowing mesh
 * and use Particles for their sparks and fire. Their meshes are built on first use and shared by
 * later calls, while each call makes its own material.
 */
#include "content/kit/BossEffects.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/ParticlePresets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "world/pools/AutoDisable.h"

#include <memory>

namespace BossEffects {

namespace {
std::shared_ptr<Material> Glow(const char* name, const Color& color) {
    auto material = std::make_shared<Material>(name, color);
    // Unlit, so the colour stays bright whatever the scene's lighting.
    material->shader = ShaderKind::Unlit;
    return material;
}
} // namespace

GameObject* Particles(Transform* parent, const char* name, Kind kind, float scale, const Color& color) {
    GameObject* go = GameObject::Create(name, parent);
    auto* p = go->AddComponent<ParticleSystem>();
    // The colour reaches Trail, Hit and Explosion; the other kinds ignore it. The preset must come
    // before the scaling below, which multiplies the values it set.
    switch (kind) {
    case Kind::Trail:
        ParticlePresets::Trail(*p, color);
        break;
    case Kind::Hit:
        ParticlePresets::Hit(*p, color);
        break;
    case Kind::Smoke:
        ParticlePresets::Smoke(*p);
        break;
    case Kind::Lightning:
        ParticlePresets::Lightning(*p);
        break;
    case Kind::Upgrade:
        ParticlePresets::Upgrade(*p);
        p->playOnAwake = true;
        break;
    case Kind::Explosion:
        ParticlePresets::Hit(*p, color);
        // Starts from Hit, then replaces its bursts with a single one of 60 particles at time 0.
        p->bursts = {{0.0f, 60}};
        p->startLifetime = {0.6f, 1.1f};
        break;
    }
    p->startSize = {p->startSize.min * scale, p->startSize.max * scale};
    p->startSpeed = {p->startSpeed.min * scale, p->startSpeed.max * scale};
    p->shapeRadius *= scale;
    return go;
}

GameObject* LightningBolt(Transform* parent, float height) {
    GameObject* go = GameObject::Create("Lightning", parent);
    static const std::shared_ptr<Mesh> bolt = [] {
        MeshBuilder b;
        // Zig-zag segments from the top down, each a thin box turned a little.
        const float xs[] = {0.0f, 2.5f, -1.5f, 3.0f, -2.0f, 1.0f, 0.0f};
        // Seven points make six segments, each a sixth of a unit high: the first runs from y 1 to
        // 0.833 and is centred at x 1.25.
        for (int i = 0; i + 1 < 7; i++) {
            float y0 = 1.0f - i / 6.0f, y1 = 1.0f - (i + 1) / 6.0f;
            Vector3 a{xs[i], y0, 0.0f}, c{xs[i + 1], y1, 0.0f};
            // Two percent taller than its segment, so that neighbours overlap and no seam shows.
            b.Box((a + c) * 0.5f, Vector3{0.8f, (y0 - y1) * 1.02f, 0.8f}, Colors::white);
        }
        return b.Build();
    }();
    GameObject* shape = GameObject::Create("Bolt", go->GetTransform());
    // Only the height is stretched, and only on this child: the zig-zag keeps its width, and the
    // particles beside it are not distorted.
    shape->GetTransform()->SetLocalScale(Vector3{1.0f, height, 1.0f});
    shape->AddComponent<MeshRenderer>(bolt, Glow("Lightning", Color{0.8f, 0.9f, 1.0f, 1.0f}))->castShadows = false;
    shape->AddComponent<AutoDisable>(); // the flash; its sparks and fire play on
    Particles(go->GetTransform(), "Sparks", Kind::Lightning, 6.0f);
    Particles(go->GetTransform(), "Explosion", Kind::Explosion, 8.0f, Color{1.0f, 0.55f, 0.15f, 1.0f});
    return go;
}

GameObject* LightBall(Transform* parent, float radius) {
    GameObject* go = GameObject::Create("LightBall", parent);
    static const std::shared_ptr<Mesh> ball = MeshBuilder().Sphere(Vector3{0.0f}, 1.0f, 12, 8, Colors::white).Build();
    // The mesh has radius 1, so one shared ball serves every size.
    go->GetTransform()->SetLocalScale(Vector3{radius});
    go->AddComponent<MeshRenderer>(ball, Glow("LightBall", Color{1.0f, 0.95f, 0.55f, 1.0f}))->castShadows = false;
    Particles(go->GetTransform(), "Sparks", Kind::Lightning, 3.0f);
    return go;
}

} // namespace BossEffects
