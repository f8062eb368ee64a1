#pragma once

// Scene 1, the home screen, in its plain form: the title, a mode switch, the Play and Shop buttons,
// the free-gem button with the daily countdown, and behind them the chosen world's model with the
// player's hole. The switch stores the mode in the saved state; Play loads the selected world's level
// (world + 2); Shop slides the shop in.
namespace HomeScene {
inline constexpr int BUILD_INDEX = 1;
inline constexpr const char* NAME = "Gameplay";
void Register();
void Build();
} // namespace HomeScene
