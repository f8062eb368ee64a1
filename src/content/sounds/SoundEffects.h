#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

// The game's short sounds, synthesized. `pitch` scales the swallowing sounds (1 = the smallest hole).
namespace SoundEffects {
std::shared_ptr<AudioClip> Pop();
std::shared_ptr<AudioClip> Bite(float pitch);
std::shared_ptr<AudioClip> Coin();
std::shared_ptr<AudioClip> Gem();
std::shared_ptr<AudioClip> Win();
std::shared_ptr<AudioClip> Lose();
std::shared_ptr<AudioClip> CountDown();
std::shared_ptr<AudioClip> Ticking();
std::shared_ptr<AudioClip> LightningCharge();
std::shared_ptr<AudioClip> LightningStrike();
std::shared_ptr<AudioClip> SwordSwing();
std::shared_ptr<AudioClip> SwordHit();
std::shared_ptr<AudioClip> Kick();
std::shared_ptr<AudioClip> Landing();
std::shared_ptr<AudioClip> PowerUp();
std::shared_ptr<AudioClip> SizeUp();
std::shared_ptr<AudioClip> Purchased();
std::shared_ptr<AudioClip> Upgrade();
std::shared_ptr<AudioClip> Hit();
std::shared_ptr<AudioClip> Die();
std::shared_ptr<AudioClip> Click();
std::shared_ptr<AudioClip> FireArm();
// A seamless engine hum for driving.
std::shared_ptr<AudioClip> CarMove();
} // namespace SoundEffects
