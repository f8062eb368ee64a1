#pragma once

// The three swallow effects of the shop's effects tab, as templates at "SwallowEffects/{id}":
// 0 sparkles, 1 a smoke puff, 2 confetti; and the level-up burst the player's hole plays with them.
namespace SwallowEffectStyles {
inline constexpr int COUNT = 3;
void RegisterTemplates();
} // namespace SwallowEffectStyles
