#pragma once

// The ScifiCity world, build index 4.
namespace ScifiScene {
inline constexpr int BUILD_INDEX = 4;
inline constexpr const char* NAME = "ScifiCity";
void Register();
void Build();
} // namespace ScifiScene
