/*
 * Builds the path from an environment variable, falling back to the home folder; it only composes
 * the path and creates nothing on disk.
 */
#include "engine/core/UserFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

std::filesystem::path UserFolder(const char* variable, const char* underHome) {
    const char* base = std::getenv(variable);
    if (base && base[0] == '/')
        return std::filesystem::path(base) / "sinkhole";
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0') {
        // Without a usable HOME, the user database supplies the home folder.
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] == '\0')
        return {};
    return std::filesystem::path(home) / underHome / "sinkhole";
}
