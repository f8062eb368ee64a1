/*
 * Registers one builder function per effect path; each adds particle systems to the root object it
 * is given and leaves their settings to ParticlePresets. Single-emitter effects put the system on
 * the root itself, while confetti and the level-up burst give each emitter a child object.
 */
#include "content/skins/SwallowEffectStyles.h"

#include "content/kit/Palette.h"
#include "content/kit/ParticlePresets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "world/player/LevelUpBurst.h"

namespace SwallowEffectStyles {

void RegisterTemplates() {
    Resources::Register("SwallowEffects/0", [](GameObject& root) {
        ParticlePresets::SwallowSparkles(*root.AddComponent<ParticleSystem>());
    });
    Resources::Register("SwallowEffects/1",
                        [](GameObject& root) { ParticlePresets::SwallowSmoke(*root.AddComponent<ParticleSystem>()); });
    // One emitter per colour: a flake keeps one colour all its life.
    Resources::Register("SwallowEffects/2", [](GameObject& root) {
        for (const Color& c : {Palette::RED, Palette::YELLOW, Colors::Hex(0x3f7fe8), Colors::Hex(0x4fbf6a)}) {
            GameObject* flakes = GameObject::Create("Confetti", root.GetTransform());
            ParticlePresets::SwallowConfetti(*flakes->AddComponent<ParticleSystem>(), c);
        }
    });
    // Registered under the constant that LevelUpBurst itself declares, so the path is written in
    // one place. The ring and the fountain are separate children because their presets differ.
    Resources::Register(LevelUpBurst::PATH, [](GameObject& root) {
        ParticlePresets::LevelUpRing(*GameObject::Create("Ring", root.GetTransform())->AddComponent<ParticleSystem>());
        ParticlePresets::LevelUpFountain(
            *GameObject::Create("Fountain", root.GetTransform())->AddComponent<ParticleSystem>());
    });
}

} // namespace SwallowEffectStyles
