/*
 * Load fills the pool with copies of a particle template and notes each emitter's original values,
 * Play moves and fires them in rotation, and OnDestroy removes them.
 */
#include "world/player/PooledEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

bool PooledEffect::Load(const std::string& path) {
    const Prefab* prefab = Resources::Load(path);
    if (!prefab)
        return false;
    // Loose in the scene: the particles stay where they burst while the hole drives on.
    for (int i = 0; i < copies; i++) {
        Copy copy;
        GameObject* go = Instantiate(prefab);
        copy.root = go;
        for (ParticleSystem* p : go->GetComponentsInChildren<ParticleSystem>())
            copy.emitters.push_back(Emitter{p, p->startSize, p->startSpeed, p->shapeRadius});
        pool.push_back(std::move(copy));
    }
    return true;
}

void PooledEffect::OnDestroy() {
    for (auto& copy : pool)
        if (GameObject* go = copy.root.Get())
            Object::Destroy(go);
    pool.clear();
}

void PooledEffect::Play(const Vector3& at, float scale) {
    if (pool.empty())
        return;
    Copy& copy = pool[static_cast<size_t>(next)];
    // With six copies, next runs 0 to 5 and wraps to 0, so a seventh play takes the first copy
    // again even if its burst is unfinished.
    next = (next + 1) % static_cast<int>(pool.size());
    GameObject* go = copy.root.Get();
    if (!go)
        return;
    go->GetTransform()->SetPosition(at);
    for (Emitter& e : copy.emitters) {
        ParticleSystem* p = e.system.Get();
        if (!p)
            continue;
        // Scaled from the values noted in Load, not the current ones: plays at 2 and then 3 give 3
        // times the template, not 6.
        p->startSize = {e.size.min * scale, e.size.max * scale};
        p->startSpeed = {e.speed.min * scale, e.speed.max * scale};
        p->shapeRadius = e.radius * scale;
        p->Play();
    }
    lastScale = scale;
    plays++;
}
