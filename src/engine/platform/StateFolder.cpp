/*
 * Leaves the lookup to UserFolder, passing the environment variable and the home-relative
 * fallback.
 */
#include "engine/platform/StateFolder.h"

#include "engine/core/UserFolder.h"

std::filesystem::path StateFolder() {
    return UserFolder("XDG_STATE_HOME", ".local/state");
}
