/*
 * Ties each match world to its name, its shop number and the code that builds it. The shop number
 * also steers the build: BuildMatchWorld sends worlds that have one to Worlds and the rest to the
 * generated arena.
 */
#include "play/MatchWorld.h"

#include "content/Content.h"
#include "content/arena/ArenaLevel.h"
#include "content/city/CityScene.h"
#include "content/pirate/PirateScene.h"
#include "content/scifi/ScifiScene.h"
#include "content/worlds/Worlds.h"

const char* MatchWorldName(MatchWorld world) {
    switch (world) {
    case MatchWorld::City:
        return CityScene::NAME;
    case MatchWorld::Pirate:
        return PirateScene::NAME;
    case MatchWorld::ScifiCity:
        return ScifiScene::NAME;
    case MatchWorld::BenchmarkArena:
        break;
    }
    return "Benchmark arena";
}

MatchWorld MatchWorldOf(int shopWorld) {
    // Not a full inverse of ShopWorldOf: 2 becomes ScifiCity and goes back to 2, but 7 becomes
    // City and goes back to 0.
    return shopWorld == 1 ? MatchWorld::Pirate : shopWorld == 2 ? MatchWorld::ScifiCity : MatchWorld::City;
}

int ShopWorldOf(MatchWorld world) {
    switch (world) {
    case MatchWorld::City:
        return 0;
    case MatchWorld::Pirate:
        return 1;
    case MatchWorld::ScifiCity:
        return 2;
    case MatchWorld::BenchmarkArena:
        break;
    }
    return -1;
}

void BuildMatchWorld(MatchWorld world, int obstacles, unsigned seed) {
    if (int shop = ShopWorldOf(world); shop >= 0) {
        // `obstacles` and `seed` play no part on this path.
        RegisterContent();
        Worlds::BuildLevel(shop);
    } else {
        ArenaLevel::Build(obstacles, seed);
    }
}
