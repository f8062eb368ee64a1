/*
 * Opens a store file for reading without writing to it, trying a private copy first and the
 * original, opened immutable, only if that fails. Both routes go through OpenAndCheck, which
 * leaves a handle only when CheckPages accepts the pages, so a non-null _db has passed the check.
 * The first route's error is kept over the second's and can remain set beside an open database, so
 * test the handle, not the error.
 */
#include "engine/prefs/PrefsSnapshot.h"

#include "engine/core/Debug.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

bool OpenAndCheck(const std::string& name, int flags, sqlite3*& db, std::string& error) {
    if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        // SQLite usually hands back a handle even when opening fails, so it must be closed; the
        // message is copied first because it belongs to that handle.
        sqlite3_close_v2(db);
        db = nullptr;
        return false;
    }
    // The first read replays the log; a page that does not check out makes the copy useless.
    if (CheckPages(db, error) == SQLITE_OK)
        return true;
    sqlite3_close_v2(db);
    db = nullptr;
    return false;
}

} // namespace

int CheckPages(sqlite3* db, std::string& summary) {
    constexpr size_t SHOWN = 8;
    sqlite3_stmt* check = nullptr;
    std::vector<std::string> faults;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(check)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        // One row may hold several faults, a line each, under a heading.
        std::string rows = text ? text : "";
        // In a row without a line break, find gives npos, min turns that into the row's size, and
        // the next start, size + 1, ends the loop.
        for (size_t at = 0; at <= rows.size();) {
            size_t end = std::min(rows.find('\n', at), rows.size());
            std::string line = rows.substr(at, end - at);
            if (!line.empty() && line != "ok" && !line.starts_with("*** "))
                faults.push_back(line);
            at = end + 1;
        }
    }
    sqlite3_finalize(check);
    // Only SQLITE_DONE means the check ran to its end; a failed prepare skips the loop and arrives
    // here with its own code.
    if (rc != SQLITE_DONE) {
        summary = sqlite3_errmsg(db);
        return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    }
    if (faults.empty())
        return SQLITE_OK;
    summary = faults.size() == 1 ? "a fault in its pages" : fmt::format("{} faults in its pages", faults.size());
    std::string shown;
    for (size_t i = 0; i < std::min(faults.size(), SHOWN); i++)
        shown += (i ? "; " : "") + faults[i];
    if (faults.size() > SHOWN)
        shown += fmt::format("; and {} more", faults.size() - SHOWN);
    Debug::LogDebug(fmt::format("Saved data check: {}", shown));
    return SQLITE_CORRUPT;
}

std::string FileUri(const std::filesystem::path& path, const char* query) {
    std::string uri = "file:";
    // Bytes are read as unsigned so that those of UTF-8 letters fall at 0x7f or above and are
    // escaped; "a b" becomes "a%20b".
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        if (c == '?' || c == '#' || c == '%' || c < 0x21 || c >= 0x7f)
            uri += fmt::format("%{:02X}", c);
        else
            uri += static_cast<char>(c);
    }
    return uri + "?" + query;
}

PrefsSnapshot::PrefsSnapshot(const std::filesystem::path& path) {
    if (!OpenCopy(path))
        OpenImmutable(path);
}

PrefsSnapshot::~PrefsSnapshot() {
    // Closed before the folder goes, since the copy lies in it. _folder is set only once mkdtemp
    // has made it, so no other folder is removed.
    sqlite3_close_v2(_db);
    if (!_folder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }
}

bool PrefsSnapshot::OpenCopy(const std::filesystem::path& path) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "sinkhole-saved-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data()))
        return false;
    _folder = pattern;
    std::filesystem::path copy = _folder / "prefs.db";
    std::filesystem::path wal = path.string() + "-wal";
    // A checkpoint of the running owner between the two copies could pair a file and a log that do
    // not belong together: such a copy fails its check and is taken again.
    for (int attempt = 0; attempt < 3; attempt++) {
        // A log left by the previous attempt would be replayed onto the new copy if the owner's
        // log has gone since.
        std::filesystem::remove(copy.string() + "-wal", ec);
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            _error = ec.message();
            return false;
        }
        if (std::filesystem::exists(wal, ec))
            std::filesystem::copy_file(wal, copy.string() + "-wal", ec);
        if (OpenAndCheck(copy.string(), SQLITE_OPEN_READWRITE, _db, _error))
            return true;
    }
    return false;
}

void PrefsSnapshot::OpenImmutable(const std::filesystem::path& path) {
    std::string error;
    if (!OpenAndCheck(FileUri(path, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, _db, error) &&
        _error.empty())
        _error = error;
}
