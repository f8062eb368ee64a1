/*
 * Loads the burst's effect template at the start and logs an error if that fails.
 */
#include "world/player/LevelUpBurst.h"

#include "engine/core/Debug.h"

void LevelUpBurst::Start() {
    if (!Load(PATH))
        Debug::LogError("Level-up burst null!!!");
}
