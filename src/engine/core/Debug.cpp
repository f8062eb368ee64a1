/*
 * Takes log lines from any thread and hands each to the console and to every registered sink.
 * Write is the one path in: it reads the settings and copies the sinks under the state lock, then
 * prints under the console's lock, then calls the sinks with neither lock held. Colour tags become
 * terminal codes, or vanish, only on the way to the console; sinks get the raw text. LogCapture is
 * such a sink, storing the lines so they can be queried later.
 */
#include "engine/core/Debug.h"

#include "engine/core/LogRepeats.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace {

// `mutex` guards all the other fields, which any thread may read or change through Debug's static
// methods.
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Debug::Sink>> sinks;
    int nextId = 1;
    bool console = true;
    LogLevel consoleLevel = LogLevel::Info;
};

// The console's own lock: its repeat count and its lines stay in order across threads.
struct ConsoleState {
    std::mutex mutex;
    LogRepeats repeats;
};

// Built on first use, so logging works even from the constructors of other static objects.
ConsoleState& Console() {
    static ConsoleState console;
    return console;
}

void Print(const LogEntry& entry) {
    // Warnings and errors go to the error stream, the rest to standard output.
    bool severe = entry.level <= LogLevel::Warning;
    FILE* stream = severe ? stderr : stdout;
    // Asked per stream: with standard output sent to a file and errors left on the terminal, only
    // the errors get colour codes.
    bool colour = isatty(fileno(stream));
    std::string text = Debug::ToConsoleText(entry.message, colour);
    switch (entry.level) {
    case LogLevel::Error:
        std::fprintf(stream, colour ? "\x1b[31m[error]\x1b[0m %s\n" : "[error] %s\n", text.c_str());
        break;
    case LogLevel::Warning:
        std::fprintf(stream, colour ? "\x1b[33m[warning]\x1b[0m %s\n" : "[warning] %s\n", text.c_str());
        break;
    case LogLevel::Info:
        std::fprintf(stream, "%s\n", text.c_str());
        break;
    case LogLevel::Debug:
        std::fprintf(stream, colour ? "\x1b[2m[debug] %s\x1b[0m\n" : "[debug] %s\n", text.c_str());
        break;
    }
}

LogState& State() {
    static LogState state;
    return state;
}

// `colour` comes without its '#'. A name not in the table, hex digits included, falls back to
// magenta; orange shares yellow's code.
const char* AnsiFor(std::string_view colour) {
    struct Named {
        std::string_view name;
        const char* code;
    };
    static const Named named[] = {{"red", "\x1b[31m"},   {"green", "\x1b[32m"},   {"yellow", "\x1b[33m"},
                                  {"blue", "\x1b[34m"},  {"magenta", "\x1b[35m"}, {"cyan", "\x1b[36m"},
                                  {"white", "\x1b[37m"}, {"orange", "\x1b[33m"},  {"black", "\x1b[30m"}};
    for (const auto& n : named)
        if (n.name == colour)
            return n.code;
    return "\x1b[35m";
}

} // namespace

// Scans left to right, swapping tags for codes. In "<color=green>Hi</color>" the '>' is at 12, so
// the name is the 5 characters from 7 and the scan resumes at 13; "Hi" is copied, and the closing
// tag adds the reset. The reset ends all colour, so after a nested tag closes the outer colour
// does not return.
std::string Debug::ToConsoleText(std::string_view message, bool colour) {
    std::string out;
    out.reserve(message.size());
    size_t i = 0;
    while (i < message.size()) {
        if (message.compare(i, 7, "<color=") == 0) {
            size_t close = message.find('>', i);
            // An opening tag with no '>' after it is not a tag: it falls through and is copied as
            // plain text.
            if (close != std::string_view::npos) {
                if (colour) {
                    std::string_view name = message.substr(i + 7, close - i - 7);
                    if (!name.empty() && name.front() == '#')
                        name.remove_prefix(1);
                    out += AnsiFor(name);
                }
                i = close + 1;
                continue;
            }
        }
        if (message.compare(i, 8, "</color>") == 0) {
            if (colour)
                out += "\x1b[0m";
            i += 8;
            continue;
        }
        out += message[i++];
    }
    return out;
}

void Debug::Write(LogLevel level, std::string_view message) {
    LogEntry entry{level, std::string(message)};
    std::vector<Sink> sinks;
    bool console;
    {
        // Sinks run from a copy after the lock is released, so a sink may itself log or add and
        // remove sinks without deadlocking on this mutex. The price is that a sink removed
        // meanwhile by another thread can still receive this line.
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // A higher value is less severe: at Info (2), Debug (3) is hidden. Hidden lines never
        // reach the repeat counter, so they do not break a run of identical lines.
        console = s.console && level <= s.consoleLevel;
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks)
            sinks.push_back(sink);
    }
    if (console) {
        auto& c = Console();
        std::lock_guard lock(c.mutex);
        LogRepeats::Out out = c.repeats.Feed(entry);
        // The count belongs to the run that came before, so it is printed ahead of the new line.
        if (out.count)
            Print(*out.count);
        if (out.show)
            Print(entry);
    }
    for (auto& sink : sinks)
        sink(entry);
}

void Debug::Flush() {
    auto& c = Console();
    std::lock_guard lock(c.mutex);
    if (auto count = c.repeats.Flush())
        Print(*count);
    std::fflush(stdout);
}

void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Debug::LogDebug(std::string_view message) {
    Write(LogLevel::Debug, message);
}

const char* Debug::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Error:
        return "error";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Info:
        return "info";
    case LogLevel::Debug:
        return "debug";
    }
    return "info";
}

int Debug::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids rise from 1 and are not handed out again after a removal.
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void Debug::SetConsoleEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

bool Debug::IsConsoleEnabled() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.console;
}

void Debug::SetConsoleLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

LogLevel Debug::ConsoleLevel() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.consoleLevel;
}

// The sink holds its own shared_ptr to the storage, not `this`. `lines` is declared before
// `sinkId`, so it already exists when the lambda copies it.
LogCapture::LogCapture()
    : sinkId(Debug::AddSink([lines = lines](const LogEntry& e) {
          std::lock_guard lock(lines->mutex);
          lines->entries.push_back(e);
      })) {}

LogCapture::~LogCapture() {
    Debug::RemoveSink(sinkId);
}

// Returns a copy, so callers can walk it while other threads go on logging.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(lines->mutex);
    return lines->entries;
}

void LogCapture::Clear() {
    std::lock_guard lock(lines->mutex);
    lines->entries.clear();
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    for (auto& e : Entries())
        out.push_back(e.message);
    return out;
}

std::vector<std::string> LogCapture::Errors() const {
    return AtLevel(LogLevel::Error);
}

std::vector<std::string> LogCapture::AtLevel(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& e : Entries())
        if (e.level == level)
            out.push_back(e.message);
    return out;
}

// Matches the whole message, colour tags included; ContainsSubstring takes a part.
bool LogCapture::Contains(std::string_view message) const {
    return Count(message) > 0;
}

int LogCapture::Count(std::string_view message) const {
    auto entries = Entries();
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](auto& e) { return e.message == message; }));
}

bool LogCapture::ContainsSubstring(std::string_view part) const {
    auto entries = Entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](auto& e) { return e.message.find(part) != std::string::npos; });
}
