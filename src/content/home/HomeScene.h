#pragma once

// Scene 1, the home screen, in its plain form: the title, a mode switch and the Play button. The
// switch stores the mode in the saved state; Play loads the selected world's level (world + 2).
namespace HomeScene {
inline constexpr int BUILD_INDEX = 1;
inline constexpr const char* NAME = "Gameplay";
void Register();
void Build();
} // namespace HomeScene
