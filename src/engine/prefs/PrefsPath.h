#pragma once

#include <filesystem>
#include <string>

// Where the saved data lives: `$XDG_DATA_HOME/sinkhole/prefs.db`, else `~/.local/share/sinkhole/prefs.db`.
// Empty when neither a data home nor a home folder is known.
std::filesystem::path DefaultPrefsPath();

// Renames `path` (and the journal files beside it) to "<path>.damaged-YYYYMMDD-HHMMSS", never deleting
// anything. Returns the new name of the main file, or an empty path and the reason in `error`.
std::filesystem::path SetPrefsFileAside(const std::filesystem::path& path, std::string& error);
