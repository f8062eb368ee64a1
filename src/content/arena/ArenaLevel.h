#pragma once

// A plain match level made by code: a square ground, a grid of blocks with streets between them
// filled with swallowable boxes and barrels of many sizes, spawn points and the match parts. Used by
// headless play, the benchmark and tests; `obstacleCount` objects are placed from `seed`.
namespace ArenaLevel {
inline constexpr float HALF_SIZE = 90.0f;
inline constexpr int DEFAULT_OBSTACLES = 1200;
void Build(int obstacleCount = DEFAULT_OBSTACLES, unsigned seed = 1);
} // namespace ArenaLevel
