#pragma once

#include "engine/render/Color.h"

class ParticleSystem;

// The game's effects as settings on a ParticleSystem: call one on a fresh emitter, then Play (or let it
// play on activation). Each leaves `playOnAwake` as the effect wants it.
namespace ParticlePresets {
// A steady trail behind a flying projectile, in its colour.
void Trail(ParticleSystem& p, const Color& color);
// A short burst where a projectile hits.
void Hit(ParticleSystem& p, const Color& color);
// Slow grey puffs rising from a collapsing fortress.
void Smoke(ParticleSystem& p);
// Bright sparks for the robot's lightning.
void Lightning(ParticleSystem& p);
// A ring of rising glitter when something is upgraded.
void Upgrade(ParticleSystem& p);
// The player's hole reaching a new size level: a gold ring flung outwards and a fountain of light.
void LevelUpRing(ParticleSystem& p);
void LevelUpFountain(ParticleSystem& p);
// The swallow effects, each a single burst: golden sparkles shooting up and twinkling out, a slow grey
// puff of smoke that swells as it fades, and heavy confetti flakes of one colour that fall back.
void SwallowSparkles(ParticleSystem& p);
void SwallowSmoke(ParticleSystem& p);
void SwallowConfetti(ParticleSystem& p, const Color& color);
} // namespace ParticlePresets
