/*
 * Finds the default database path and moves a database out of the way under a dated name.
 * SetPrefsFileAside looks for a name that is free for the main file and its journals alike, then
 * renames the journals and last the main file, so the old name is free only once the whole set has
 * moved.
 */
#include "engine/prefs/PrefsPath.h"

#include "engine/core/UserFolder.h"
#include "engine/platform/WallClock.h"

#include <fmt/format.h>

#include <ctime>

namespace {

// The journal files SQLite keeps next to a database in write-ahead mode.
constexpr const char* COMPANIONS[] = {"-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    // Joined as text, since the / operator would start a new path component: prefs.db with -wal
    // becomes prefs.db-wal.
    return std::filesystem::path(path.string() + suffix);
}

std::string TimestampSuffix() {
    std::time_t now = std::chrono::system_clock::to_time_t(WallClock::Now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, ".damaged-%Y%m%d-%H%M%S", &local);
    return text;
}

bool NameIsFree(const std::filesystem::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as taken; rename would
    // replace it.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
        return false;
    for (const char* companion : COMPANIONS)
        if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(path, companion), ec)))
            return false;
    return true;
}

} // namespace

std::filesystem::path DefaultPrefsPath() {
    std::filesystem::path folder = UserFolder("XDG_DATA_HOME", ".local/share");
    return folder.empty() ? folder : folder / "prefs.db";
}

std::filesystem::path SetPrefsFileAside(const std::filesystem::path& path, std::string& error) {
    std::string suffix = TimestampSuffix();
    std::filesystem::path target = WithSuffix(path, suffix);
    // The plain name is tried first, then the endings -2 to -1000.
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
        // A journal that cannot move ends the work while the main file still has its old name.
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
