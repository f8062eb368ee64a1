/*
 * Fills the inherited pool once from the saved choice; if Load fails, Play finds it empty and
 * returns.
 */
#include "world/player/SwallowEffects.h"

#include "engine/core/Debug.h"
#include "services/save/DataGame.h"

#include <fmt/format.h>

void SwallowEffects::Start() {
    int chosen = DataGame::GetCurrentEffect();
    if (!Load(fmt::format(PATH, chosen))) {
        Debug::LogError(fmt::format("Swallow effect {} null!!!", chosen));
        return;
    }
    effect = chosen;
}
