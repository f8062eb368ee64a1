#include "engine/core/LogRepeats.h"

#include <fmt/format.h>

LogRepeats::Out LogRepeats::Feed(const LogEntry& entry) {
    if (_last && _last->level == entry.level && _last->message == entry.message) {
        _repeats++;
        return {};
    }
    Out out;
    out.count = Flush();
    out.show = true;
    _last = entry;
    return out;
}

std::optional<LogEntry> LogRepeats::Flush() {
    std::optional<LogEntry> count;
    if (_last && _repeats > 0)
        count = LogEntry{_last->level, fmt::format("… repeated {} more times", _repeats)};
    // The run is over: the next line is shown whatever it says.
    _repeats = 0;
    _last.reset();
    return count;
}
