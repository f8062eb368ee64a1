#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

// Every sound of the game. The bank is made at once with every clip's length; each clip's samples
// are synthesized once, when first heard or when the bank is warmed.
struct SoundBank {
    static constexpr int EAT_STEPS = 10; // the bite climbs a semitone and a half per hole size step

    std::shared_ptr<AudioClip> win, lose, coinCollect, lightningCharge, lightningStrike, powerUp, die, hit, kick,
        swordSwing, swordHit, landing, countDown, sizeUp, purchased, ticking, upgrade, click;
    std::shared_ptr<AudioClip> coinIncrease, gemIncrease, eat, fireArm, pop, carMove;
    std::vector<std::shared_ptr<AudioClip>> eatBySize;
    std::shared_ptr<AudioClip> homeMusic, matchMusic;

    // Every clip once, in a fixed order.
    std::vector<std::shared_ptr<AudioClip>> All() const;
};

const SoundBank& GameSounds();
// Synthesizes every clip's samples on a thread of its own, the music first, so the first sounds
// heard are ready without the main thread waiting for them. Once per run; joined at exit.
void WarmGameSounds();
