#pragma once

// "HolePrefabs/Player/Player" and "HolePrefabs/Holes" (the player's hole and eight rivals).
void RegisterHoleTemplates();

inline constexpr int BATTLE_HOLE_COUNT = 9;
inline constexpr float HOLE_START_SCALE = 2.6f;
