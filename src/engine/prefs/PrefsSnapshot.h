#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

// A readable view of a store file that this process may not write: every value committed to it,
// including those still only in its write-ahead log. SQLite's read-only open cannot give that here
// (it needs to write the log's index beside the file), and its immutable open skips the log, so the
// file and its log are copied into a private folder and read there, where SQLite replays the log as
// after a crash. When no such folder can be made, the file alone is opened immutable.
class PrefsSnapshot {
public:
    explicit PrefsSnapshot(const std::filesystem::path& path);
    ~PrefsSnapshot();
    PrefsSnapshot(const PrefsSnapshot&) = delete;
    PrefsSnapshot& operator=(const PrefsSnapshot&) = delete;

    // The open database, or null (and `Error()` says why) when the file cannot be read at all.
    sqlite3* Db() const { return _db; }
    const std::string& Error() const { return _error; }

private:
    bool OpenCopy(const std::filesystem::path& path);
    void OpenImmutable(const std::filesystem::path& path);

    sqlite3* _db = nullptr;
    std::filesystem::path _folder;
    std::string _error;
};

// "file:" URI text for `path`, with the characters a URI gives a meaning to escaped.
std::string FileUri(const std::filesystem::path& path, const char* query);

// Runs SQLite's quick check of the pages of `db`: SQLITE_OK when they check out; SQLITE_CORRUPT with
// `summary` saying so in a few words for the player ("3 faults in its pages"), what the check found
// being logged in one line of its own for whoever looks into it; or the error that stopped the check,
// with its message in `summary`.
int CheckPages(sqlite3* db, std::string& summary);
