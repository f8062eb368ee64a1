#pragma once

#include "engine/core/Debug.h"

#include <filesystem>
#include <string>

// The log of the last few runs as files, one per run, for a player's bug report. A platform without
// a file system (the browser) simply never starts it.
class LogFile {
public:
    // $XDG_STATE_HOME/sinkhole/logs, else ~/.local/state/sinkhole/logs; empty when there is no home.
    static std::filesystem::path DefaultFolder();
    // Starts this run's file in `folder` with the lines at `level` and above, keeping `keep` files
    // in all, this run's included; the older ones are deleted. Returns the file's path, or an empty
    // path with `error` set when the folder cannot be written (the game runs on without a file).
    static std::filesystem::path Start(const std::filesystem::path& folder, LogLevel level, int keep,
                                       std::string& error);
    // Closes the file, with the count of a run of repeated lines still open.
    static void Stop();
};
