/*
 * Ties world numbers to their keys and level builders. The number is the index into KEYS and the
 * case in BuildLevel, so both must keep the same order.
 */
#include "content/worlds/Worlds.h"

#include "content/city/CityScene.h"
#include "content/pirate/PirateScene.h"
#include "content/scifi/ScifiScene.h"
#include "content/worlds/HomeWorldModels.h"
#include "engine/core/Debug.h"

#include <array>
#include <fmt/format.h>

namespace Worlds {

namespace {
constexpr std::array<std::string_view, COUNT> KEYS{"city", "pirate", "scifi"};
} // namespace

std::string_view Key(int world) {
    return world >= 0 && world < COUNT ? KEYS[world] : std::string_view{};
}

// Matches the whole key exactly, case included.
int FromKey(std::string_view key) {
    for (int i = 0; i < COUNT; i++)
        if (KEYS[i] == key)
            return i;
    return -1;
}

void Register() {
    CityScene::Register();
    PirateScene::Register();
    ScifiScene::Register();
    HomeWorldModels::RegisterTemplates();
}

void BuildLevel(int world) {
    switch (world) {
    case 1:
        PirateScene::Build();
        return;
    case 2:
        ScifiScene::Build();
        return;
    case 0:
        // City has no call of its own in the switch: it shares the one below with unknown numbers,
        // which log an error first.
        break;
    default:
        Debug::LogError(fmt::format("World {} not found, the City is built instead!!!", world));
        break;
    }
    CityScene::Build();
}

} // namespace Worlds
