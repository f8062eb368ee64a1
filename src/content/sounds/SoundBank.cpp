/*
 * Synthesizes the whole set of clips the first time GameSounds is called and keeps it in a static
 * for the rest of the run. That first call pays for all the synthesis, music included, so it is
 * best made where a pause does no harm.
 */
#include "content/sounds/SoundBank.h"

#include "content/sounds/MusicLoops.h"
#include "content/sounds/SoundEffects.h"

#include <cmath>
#include <string>

namespace {
SoundBank Make() {
    using namespace SoundEffects;
    SoundBank s;
    s.win = Win();
    s.lose = Lose();
    s.coinCollect = Coin();
    // Coin makes a new clip on each call, so this one and coinIncrease can carry different names.
    s.coinCollect->name = "coinCollect";
    s.lightningCharge = LightningCharge();
    s.lightningStrike = LightningStrike();
    s.powerUp = PowerUp();
    s.die = Die();
    s.hit = Hit();
    s.kick = SoundEffects::Kick();
    s.swordSwing = SwordSwing();
    s.swordHit = SwordHit();
    s.landing = Landing();
    s.countDown = CountDown();
    s.sizeUp = SizeUp();
    s.purchased = Purchased();
    s.ticking = Ticking();
    s.upgrade = Upgrade();
    s.click = Click();
    s.coinIncrease = Coin();
    s.coinIncrease->name = "coinIncrease";
    s.gemIncrease = Gem();
    s.gemIncrease->name = "gemIncrease";
    for (int i = 0; i < SoundBank::EAT_STEPS; i++) {
        // Twelve semitones double the pitch: step 0 gives 1.0 and step 9 gives 2 to the power
        // 1.125, about 2.18.
        s.eatBySize.push_back(Bite(std::pow(2.0f, 1.5f * static_cast<float>(i) / 12.0f)));
        s.eatBySize.back()->name = "eat" + std::to_string(i);
    }
    // Shares the clip of the smallest step, which is why All leaves eat out of its list.
    s.eat = s.eatBySize.front();
    s.fireArm = FireArm();
    s.pop = Pop();
    s.carMove = CarMove();
    s.homeMusic = MusicLoops::Home();
    s.matchMusic = MusicLoops::Match();
    return s;
}
} // namespace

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
