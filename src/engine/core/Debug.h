#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// From the most to the least severe: a line is shown where the threshold is its level or below.
enum class LogLevel { Error, Warning, Info, Debug };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The game's log. Messages keep their exact text (rich-text colour tags included); sinks see every
// line at every level, while the console shows the lines at its level and above, the tags as
// terminal colours, and a run of identical lines as one line and a count.
class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Log(std::string_view message); // info
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogDebug(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns an id for RemoveSink. Sinks run on the calling thread.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static void SetConsoleEnabled(bool enabled);
    static bool IsConsoleEnabled();
    // The least severe level the console shows (Info unless the program says otherwise).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    // Writes a pending "repeated" count to the console, as at the end of the run.
    static void Flush();

    // "error", "warning", "info", "debug".
    static const char* LevelName(LogLevel level);
    // "<color=green>Hi</color>" -> "\x1b[32mHi\x1b[0m" when colour is on, "Hi" when off.
    static std::string ToConsoleText(std::string_view message, bool colour);
};

// Collects every log line while alive; tests assert on the exact lines. Worker threads log too, so
// the lines sit behind a lock, and a line still on its way when the capture ends lands in storage
// the sink owns rather than in a destroyed capture.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages() const;
    std::vector<std::string> Errors() const;
    // The lines at exactly this level.
    std::vector<std::string> AtLevel(LogLevel level) const;
    bool Contains(std::string_view message) const;
    int Count(std::string_view message) const;
    bool ContainsSubstring(std::string_view part) const;
    void Clear();

private:
    struct Lines {
        std::mutex mutex;
        std::vector<LogEntry> entries;
    };
    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
    int sinkId;
};
