#pragma once

// Where a headless match is played: one of the worlds players play, or the generated arena, kept
// only as a benchmark level.
enum class MatchWorld { City, BenchmarkArena, Pirate, ScifiCity };
const char* MatchWorldName(MatchWorld world);
// The level of the shop's world number (0 City, 1 Pirate, 2 ScifiCity; any other number the City).
MatchWorld MatchWorldOf(int shopWorld);
// The shop's number of a world's level, or -1 for the arena.
int ShopWorldOf(MatchWorld world);
// Builds the world's level into the current build scope, as if chosen in the shop; the arena with
// `obstacles` objects placed from `seed`.
void BuildMatchWorld(MatchWorld world, int obstacles, unsigned seed);
