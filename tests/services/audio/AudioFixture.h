/*
 * Builds a complete music and sound manager out of generated tones, so audio tests need no asset
 * files. The rig creates the manager, hangs its sources under it, gives it clips and a template
 * for pooled sources, and then offers a lookup from a clip to the pooled source playing it.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "services/audio/MusicsManager.h"

#include <memory>
#include <string>
#include <vector>

// A clip of `seconds` of a steady tone: long enough to overlap, short enough to end in a test.
inline std::shared_ptr<AudioClip> ToneClip(const std::string& name, float seconds, float level = 0.5f) {
    size_t frames = static_cast<size_t>(seconds * AudioClip::SAMPLE_RATE);
    std::vector<float> samples(frames * 2);
    // The sign flips every 50 frames, giving a square wave with a period of 100 frames, the same
    // on both channels. Every sample has the magnitude of level, so the tone's RMS equals level.
    for (size_t i = 0; i < frames; i++)
        samples[2 * i] = samples[2 * i + 1] = level * ((i / 50) % 2 ? 1.0f : -1.0f);
    return std::make_shared<AudioClip>(name, std::move(samples));
}

inline const Prefab* PooledSourceTemplate() {
    // Static, so the pointer handed to each manager stays valid for the rest of the program.
    static const Prefab prefab{"Test/SoundSource", [](GameObject& root) { root.AddComponent<AudioSource>(); }};
    return &prefab;
}

// A manager authored the way the game's is: two music tracks, the dedicated sources and a clip for
// every named sound, each clip named after its field.
struct AudioRig {
    MusicsManager* manager = nullptr;
    AudioSource* music = nullptr;

    AudioRig() {
        // The parent and template of the pool are assigned last, after the component is added, yet
        // the pool stands ready when this constructor returns. The manager's start-up therefore
        // has to wait for the end of this scope.
        BuildScope scope;
        GameObject* root = GameObject::Create("MusicsManager");
        manager = root->AddComponent<MusicsManager>();
        auto source = [&](const char* name, float seconds, bool loop) {
            auto* s = GameObject::Create(name, root->GetTransform())->AddComponent<AudioSource>();
            s->clip = ToneClip(name, seconds);
            s->loop = loop;
            return s;
        };
        music = source("BackgroundMusic", 4.0f, true);
        // Index 0 is the background track and index 1 the match track.
        manager->Musics = {music, source("MatchMusic", 4.0f, true)};
        manager->coinIncrease = source("coinIncrease", 1.0f, false);
        manager->gemIncrease = source("gemIncrease", 1.0f, false);
        manager->eat = source("eat", 1.0f, false);
        manager->fireArm = source("fireArm", 1.0f, false);
        manager->pop = source("pop", 1.0f, false);
        manager->carMove = source("carMove", 1.0f, true);
        for (auto* clip : {&manager->win, &manager->lose, &manager->coinCollect, &manager->lightningCharge,
                           &manager->lightningStrike, &manager->powerUp, &manager->die, &manager->hit, &manager->kick,
                           &manager->swordSwing, &manager->swordHit, &manager->landing, &manager->countDown,
                           &manager->sizeUp, &manager->purchased, &manager->ticking, &manager->upgrade})
            *clip = ToneClip("clip", 1.0f);
        manager->soundParent = GameObject::Create("Sounds", root->GetTransform())->GetTransform();
        manager->soundTemplate = PooledSourceTemplate();
    }

    // The pooled source playing `clip`, if any.
    AudioSource* PlayingOnPool(const std::shared_ptr<AudioClip>& clip) const {
        // Compares clip objects, not names, because many of the rig's clips share the name "clip".
        for (const Ref<AudioSource>& s : manager->Sounds)
            if (s && s->GetPlayingClip() == clip.get())
                return s.Get();
        return nullptr;
    }
};
