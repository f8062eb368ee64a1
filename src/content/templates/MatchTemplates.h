#pragma once

// Registers the match's templates at their resource paths: the player's hole, the group of nine
// holes, the fortress and its panel, the projectile and hit-effect pools, the floating-text pool and
// the build-model pool of each world and the swallow effects. Safe to call again.
void RegisterMatchTemplates();

inline constexpr int WORLD_COUNT = 3;
