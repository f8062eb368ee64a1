#include "engine/core/Debug.h"
#include "engine/core/LogRepeats.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace {

// What the console printed to both streams while `write` ran, at the console level given.
std::string ConsoleOf(LogLevel level, const std::function<void()>& write) {
    TempFolder folder;
    std::string path = (folder.path / "console.txt").string();
    std::fflush(stdout);
    std::fflush(stderr);
    int out = dup(1), err = dup(2);
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, 1);
    dup2(file, 2);
    close(file);
    bool enabled = Debug::IsConsoleEnabled();
    LogLevel was = Debug::ConsoleLevel();
    Debug::SetConsoleEnabled(true);
    Debug::SetConsoleLevel(level);
    write();
    Debug::Flush();
    std::fflush(stdout);
    std::fflush(stderr);
    Debug::SetConsoleLevel(was);
    Debug::SetConsoleEnabled(enabled);
    dup2(out, 1);
    dup2(err, 2);
    close(out);
    close(err);
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void OneOfEach() {
    Debug::LogError("broken");
    Debug::LogWarning("odd");
    Debug::Log("news");
    Debug::LogDebug("detail");
}

} // namespace

// The console shows its level and the more severe ones, each line marked with its level; sinks
// (the tests' capture, the log file) see every line whatever the console shows.
TEST(LogLevels, TheConsoleShowsItsLevelAndAbove) {
    const struct {
        LogLevel level;
        const char* shown;
    } cases[] = {
        {LogLevel::Error, "[error] broken\n"},
        {LogLevel::Warning, "[error] broken\n[warning] odd\n"},
        {LogLevel::Info, "[error] broken\n[warning] odd\nnews\n"},
        {LogLevel::Debug, "[error] broken\n[warning] odd\nnews\n[debug] detail\n"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(ConsoleOf(c.level, OneOfEach), c.shown) << Debug::LevelName(c.level);
        ASSERT_EQ(log.Entries().size(), 4u);
        EXPECT_EQ(log.AtLevel(LogLevel::Warning), std::vector<std::string>{"odd"});
        EXPECT_EQ(log.AtLevel(LogLevel::Debug), std::vector<std::string>{"detail"});
    }
}

// A line that comes again and again prints once, then a count when another line (or the end of the
// run) comes; the capture still sees every copy, as tests count them.
TEST(LogLevels, RepeatedLinesCollapseIntoACount) {
    LogCapture log;
    std::string shown = ConsoleOf(LogLevel::Warning, [] {
        for (int i = 0; i < 40; i++)
            Debug::LogWarning("load failed");
        Debug::Log("hidden at this level");
        Debug::LogError("other");
        Debug::LogError("other");
        Debug::LogWarning("load failed");
    });
    EXPECT_EQ(shown, "[warning] load failed\n[warning] … repeated 39 more times\n[error] other\n"
                     "[error] … repeated 1 more times\n[warning] load failed\n");
    EXPECT_EQ(log.Count("load failed"), 41);
}

TEST(LogLevels, RepeatsDifferInLevelOrText) {
    LogRepeats repeats;
    EXPECT_TRUE(repeats.Feed({LogLevel::Info, "a"}).show);
    EXPECT_TRUE(repeats.Feed({LogLevel::Error, "a"}).show) << "the same text at another level is news";
    EXPECT_TRUE(repeats.Feed({LogLevel::Error, "b"}).show);
    EXPECT_FALSE(repeats.Feed({LogLevel::Error, "b"}).show);
    LogRepeats::Out next = repeats.Feed({LogLevel::Error, "c"});
    ASSERT_TRUE(next.count);
    EXPECT_EQ(next.count->message, "… repeated 1 more times");
    EXPECT_EQ(next.count->level, LogLevel::Error);
    EXPECT_FALSE(repeats.Flush()) << "a line seen once has no count";
}
