#pragma once

#include <filesystem>
#include <string>

// What stands at the path of a store before anything opens it, judged by the file's type and its first
// bytes only, so that looking never changes it.
struct PrefsPlace {
    enum class Kind {
        Absent,     // nothing there yet: a new store may be made
        Empty,      // a file of no bytes: nothing to lose, it becomes a new store
        Store,      // a SQLite file bearing this game's mark
        Foreign,    // a file of other content (text, another program's database, a damaged header)
        NotAFile,   // a folder, a device, a pipe or a socket
        Unreadable, // a file that cannot be opened for reading
    };
    Kind kind = Kind::Absent;
    // For Foreign, NotAFile and Unreadable: what was found, like "a folder" or "a text file".
    std::string what;
    // The first 100 bytes carry SQLite's header, whoever wrote the file.
    bool sqliteHeader = false;

    static PrefsPlace Inspect(const std::filesystem::path& path);
};

// The mark in the header of every store of this game ("SKHL").
inline constexpr int PREFS_APP_ID = 0x534B484C;
