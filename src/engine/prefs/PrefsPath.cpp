/*
 * Builds the path of the default store and renames a damaged store file out of the way. The rename
 * first picks a name that is free for the main file and both journals, then moves the journals and
 * the main file last. The new names keep the pairing, so the set-aside database still opens
 * together with its own log.
 */
#include "engine/prefs/PrefsPath.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <pwd.h>
#include <unistd.h>

namespace {

// The journal files SQLite keeps next to a database in write-ahead mode.
constexpr const char* COMPANIONS[] = {"-wal", "-shm"};

// Appends to the text of the path, since the `/` operator would add a folder level: "prefs.db" and
// "-wal" give "prefs.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return std::filesystem::path(path.string() + suffix);
}

std::string TimestampSuffix() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The result has 24 characters, so it fits with its end mark.
    char text[32];
    std::strftime(text, sizeof text, ".damaged-%Y%m%d-%H%M%S", &local);
    return text;
}

bool NameIsFree(const std::filesystem::path& path) {
    // The link itself is looked at, not its target, so a dangling link also counts as taken.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
        return false;
    for (const char* companion : COMPANIONS)
        if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(path, companion), ec)))
            return false;
    return true;
}

} // namespace

std::filesystem::path DefaultPrefsPath() {
    // The data home must be absolute to count; a relative one is ignored as the XDG rules say.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / "sinkhole" / "prefs.db";
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0') {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    // An empty result makes the store's constructor fall back to memory.
    if (!home || home[0] == '\0')
        return {};
    return std::filesystem::path(home) / ".local" / "share" / "sinkhole" / "prefs.db";
}

std::filesystem::path SetPrefsFileAside(const std::filesystem::path& path, std::string& error) {
    std::string suffix = TimestampSuffix();
    std::filesystem::path target = WithSuffix(path, suffix);
    // Two renames within one second collide, so the second gets "-2" after the time; after "-1000"
    // it gives up.
    for (int n = 2; !NameIsFree(target); n++) {
        if (n > 1000) {
            error = "no free name to move it to";
            return {};
        }
        target = WithSuffix(path, fmt::format("{}-{}", suffix, n));
    }
    // Journals first: a journal left behind would be replayed into the fresh database.
    std::error_code ec;
    for (const char* companion : COMPANIONS) {
        std::filesystem::path from = WithSuffix(path, companion);
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec)))
            continue;
        std::filesystem::rename(from, WithSuffix(target, companion), ec);
        if (ec) {
            error = fmt::format("{}: {}", from.string(), ec.message());
            return {};
        }
    }
    std::filesystem::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    return target;
}
