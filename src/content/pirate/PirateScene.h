#pragma once

// The Pirate world, build index 3.
namespace PirateScene {
inline constexpr int BUILD_INDEX = 3;
inline constexpr const char* NAME = "Pirate";
void Register();
void Build();
} // namespace PirateScene
