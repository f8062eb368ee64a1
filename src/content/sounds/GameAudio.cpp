/*
 * Builds the audio manager with its child sources from the sound bank, and gives buttons their
 * click. Sounds with a source of their own get a child object here, while the others are handed
 * over as bare clips next to a template for pooled sources.
 */
#include "content/sounds/GameAudio.h"

#include "content/sounds/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "screens/settings/PlaySoundOnClick.h"
#include "services/audio/MusicsManager.h"

namespace GameAudio {

namespace {
// Kept at namespace scope because the manager stores its address and needs it for as long as it
// lives.
const Prefab POOLED_SOURCE{"Audio/SoundSource", [](GameObject& root) { root.AddComponent<AudioSource>(); }};

AudioSource* Source(Transform* parent, const char* name, const std::shared_ptr<AudioClip>& clip, float volume,
                    bool loop = false) {
    GameObject* go = GameObject::Create(name, parent);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->loop = loop;
    return source;
}
} // namespace

MusicsManager* Ensure() {
    // An existing manager is returned untouched, so each level can call this without stacking up a
    // second set of sources.
    if (MusicsManager* existing = MusicsManager::instance.Get())
        return existing;
    const SoundBank& s = GameSounds();
    BuildScope scope;
    GameObject* root = GameObject::Create("MusicsManager");
    Transform* t = root->GetTransform();
    auto* m = root->AddComponent<MusicsManager>();
    // The order counts: MatchMusic asks for track 1, the second entry.
    m->Musics = {Source(t, "BackgroundMusic", s.homeMusic, 0.6f, true),
                 Source(t, "MatchMusic", s.matchMusic, 0.5f, true)};
    m->coinIncrease = Source(t, "CoinIncrease", s.coinIncrease, 0.6f);
    m->gemIncrease = Source(t, "GemIncrease", s.gemIncrease, 0.6f);
    m->eat = Source(t, "Eat", s.eat, 0.7f);
    m->fireArm = Source(t, "FireArm", s.fireArm, 0.6f);
    m->pop = Source(t, "Pop", s.pop, 0.7f);
    m->carMove = Source(t, "CarMove", s.carMove, 0.18f, true);
    m->eatBySize = s.eatBySize;
    m->win = s.win;
    m->lose = s.lose;
    m->coinCollect = s.coinCollect;
    m->lightningCharge = s.lightningCharge;
    m->lightningStrike = s.lightningStrike;
    m->powerUp = s.powerUp;
    m->die = s.die;
    m->hit = s.hit;
    m->kick = s.kick;
    m->swordSwing = s.swordSwing;
    m->swordHit = s.swordHit;
    m->landing = s.landing;
    m->countDown = s.countDown;
    m->sizeUp = s.sizeUp;
    m->purchased = s.purchased;
    m->ticking = s.ticking;
    m->upgrade = s.upgrade;
    m->soundParent = GameObject::Create("Sounds", t)->GetTransform();
    m->soundTemplate = &POOLED_SOURCE;
    return m;
}

void AddClickSounds(GameObject* root) {
    if (!root)
        return;
    // A button that already has the component is skipped, so a repeated call adds no second click
    // and a sound chosen earlier stays.
    for (Button* button : root->GetComponentsInChildren<Button>(true))
        if (!button->GetComponent<PlaySoundOnClick>())
            button->GetGameObject()->AddComponent<PlaySoundOnClick>()->sound = GameSounds().click;
}

} // namespace GameAudio
