/*
 * Holds the game's synthesized sounds in one bank, built on first use and shared from then on.
 * Building it only measures each clip; the samples are made when a clip is first asked for them,
 * or earlier by a background thread that walks through the whole bank.
 */
#include "content/sounds/SoundBank.h"

#include "content/sounds/MusicLoops.h"
#include "content/sounds/SoundEffects.h"
#include "content/sounds/Synth.h"
#include "engine/platform/Background.h"

#include <atomic>
#include <cmath>
#include <string>
#include <thread>

namespace {
// The sound at its length now, its samples when first heard (or warmed ahead).
std::shared_ptr<AudioClip> Deferred(const std::function<std::shared_ptr<AudioClip>()>& make) {
    // The recipe runs twice: once under MeasureOnly for the name and length, and again in full
    // when samples are needed. Both runs must give the same number of frames. The inner braces end
    // the measuring before the clip is returned.
    std::shared_ptr<AudioClip> measured;
    {
        Synth::MeasureOnly measuring;
        measured = make();
    }
    return std::make_shared<AudioClip>(measured->name, measured->GetFrames(), [make] {
        std::shared_ptr<AudioClip> made = make();
        return made->Samples();
    });
}

SoundBank Make() {
    using namespace SoundEffects;
    SoundBank s;
    s.win = Deferred(Win);
    s.lose = Deferred(Lose);
    s.coinCollect = Deferred(Coin);
    // Coin also makes coinIncrease below, so each of the two clips gets a name of its own.
    s.coinCollect->name = "coinCollect";
    s.lightningCharge = Deferred(LightningCharge);
    s.lightningStrike = Deferred(LightningStrike);
    s.powerUp = Deferred(PowerUp);
    s.die = Deferred(Die);
    s.hit = Deferred(Hit);
    s.kick = Deferred(SoundEffects::Kick);
    s.swordSwing = Deferred(SwordSwing);
    s.swordHit = Deferred(SwordHit);
    s.landing = Deferred(Landing);
    s.countDown = Deferred(CountDown);
    s.sizeUp = Deferred(SizeUp);
    s.purchased = Deferred(Purchased);
    s.ticking = Deferred(Ticking);
    s.upgrade = Deferred(Upgrade);
    s.click = Deferred(Click);
    s.coinIncrease = Deferred(Coin);
    s.coinIncrease->name = "coinIncrease";
    s.gemIncrease = Deferred(Gem);
    s.gemIncrease->name = "gemIncrease";
    for (int i = 0; i < SoundBank::EAT_STEPS; i++) {
        // Each step raises the pitch by one and a half semitones: step 0 gives 1.0, step 4 gives
        // 2^0.5, about 1.41, and step 8 would give 2.0, an octave up.
        float pitch = std::pow(2.0f, 1.5f * static_cast<float>(i) / 12.0f);
        s.eatBySize.push_back(Deferred([pitch] { return Bite(pitch); }));
        s.eatBySize.back()->name = "eat" + std::to_string(i);
    }
    // Shares the clip of step 0, so EAT_STEPS must be at least 1.
    s.eat = s.eatBySize.front();
    s.fireArm = Deferred(FireArm);
    s.pop = Deferred(Pop);
    s.carMove = Deferred(CarMove);
    s.homeMusic = Deferred(MusicLoops::Home);
    s.matchMusic = Deferred(MusicLoops::Match);
    return s;
}
} // namespace

// The plain eat clip is not listed, since it is the first entry of eatBySize and would appear
// twice. A new sound must be added here by hand to be warmed ahead.
std::vector<std::shared_ptr<AudioClip>> SoundBank::All() const {
    std::vector<std::shared_ptr<AudioClip>> all = {
        win,       lose,    coinCollect, lightningCharge, lightningStrike, powerUp,     die,
        hit,       kick,    swordSwing,  swordHit,        landing,         countDown,   sizeUp,
        purchased, ticking, upgrade,     click,           coinIncrease,    gemIncrease, fireArm,
        pop,       carMove, homeMusic,   matchMusic};
    all.insert(all.end(), eatBySize.begin(), eatBySize.end());
    return all;
}

const SoundBank& GameSounds() {
    static const SoundBank bank = Make();
    return bank;
}

namespace {
// Joined before the bank it reads is destroyed (it is made after the bank); a program leaving
// waits for the clip being made, not for the rest.
struct Warmer {
    std::thread thread;
    std::atomic<bool> leaving{false};
    ~Warmer() {
        leaving = true;
        if (thread.joinable())
            thread.join();
    }
};
} // namespace

void WarmGameSounds() {
    const SoundBank& bank = GameSounds();
    // The thread stays joinable even after its work is done, until it is joined at exit, so later
    // calls return early and warming starts once.
    static Warmer warmer;
    // Without threads (the page) each clip is made when it first plays.
    if (warmer.thread.joinable() || !BackgroundLoopsAvailable())
        return;
    // Home music and the click go first, ahead of the rest of the bank.
    std::vector<std::shared_ptr<AudioClip>> order = {bank.homeMusic, bank.click};
    for (const auto& clip : bank.All())
        order.push_back(clip);
    warmer.thread = std::thread([order] {
        for (const auto& clip : order)
            if (!warmer.leaving)
                clip->Samples();
    });
}
