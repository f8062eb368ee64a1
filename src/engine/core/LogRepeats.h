#pragma once

#include "engine/core/Debug.h"

#include <optional>

// Folds a run of identical lines into the first line and one count line, so a message that comes
// every frame or every few seconds costs the reader two lines. Not thread-safe: its owner locks.
class LogRepeats {
public:
    struct Out {
        std::optional<LogEntry> count; // "… repeated N more times" for the run that `entry` ends
        bool show = false;             // `entry` itself is new and is to be written
    };

    Out Feed(const LogEntry& entry);
    // The count of the run still open, if any; the run then ends.
    std::optional<LogEntry> Flush();

private:
    std::optional<LogEntry> _last;
    int _repeats = 0;
};
