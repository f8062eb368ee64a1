#pragma once

// Scene 0, where the game opens: the title, a hole emblem and the start-up loader's bar while the
// home scene loads behind it.
namespace StartScene {
inline constexpr int BUILD_INDEX = 0;
inline constexpr const char* NAME = "Loading";
inline constexpr float FILL_SECONDS = 2.0f;
void Register();
void Build();
} // namespace StartScene
