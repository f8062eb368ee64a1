#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The game's log. Messages keep their exact text (rich-text colour tags included); sinks see that
// text, while the console shows the tags as terminal colours.
class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Log(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns an id for RemoveSink. Sinks run on the calling thread.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static void SetConsoleEnabled(bool enabled);
    static bool IsConsoleEnabled();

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
