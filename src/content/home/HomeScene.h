#pragma once

// Scene 1, the home screen: the selected world's model with the hole in the middle, the counters at
// the top, the upgrade panel (Single only), the mode carousel and Play at the bottom, the banner
// slot beneath; the free-gem button and the shop; the loading overlay, the rewarded-video panels and
// the quit question above it all.
namespace HomeScene {
inline constexpr int BUILD_INDEX = 1;
inline constexpr const char* NAME = "Gameplay";
void Register();
void Build();
} // namespace HomeScene
