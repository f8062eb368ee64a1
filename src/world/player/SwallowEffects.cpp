/*
 * Plays particle effects from a small ring of copies made at Start. If the template is missing the
 * ring stays empty and Play does nothing.
 */
#include "world/player/SwallowEffects.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "services/save/DataGame.h"

#include <fmt/format.h>

void SwallowEffects::Start() {
    int chosen = DataGame::GetCurrentEffect();
    const Prefab* prefab = Resources::Load(fmt::format(PATH, chosen));
    if (!prefab) {
        Debug::LogError(fmt::format("Swallow effect {} null!!!", chosen));
        return;
    }
    effect = chosen;
    // Loose in the scene: the particles stay where the object fell while the hole drives on.
    for (int i = 0; i < copies; i++)
        pool.push_back(Instantiate(prefab));
}

void SwallowEffects::OnDestroy() {
    // The copies are not children of this object, so they would outlive it unless destroyed here.
    for (auto& copy : pool)
        if (GameObject* go = copy.Get())
            Object::Destroy(go);
    pool.clear();
}

void SwallowEffects::Play(const Vector3& at) {
    if (pool.empty())
        return;
    GameObject* go = pool[next].Get();
    // The index moves on before the null check, so a destroyed copy costs one play and cannot
    // block the ring. With 6 copies the seventh play reuses the first, finished or not.
    next = (next + 1) % static_cast<int>(pool.size());
    if (!go)
        return;
    go->GetTransform()->SetPosition(at);
    for (ParticleSystem* p : go->GetComponentsInChildren<ParticleSystem>())
        p->Play();
    plays++;
}
