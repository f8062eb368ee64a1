/*
 * Checks logging from three sides: what a LogCapture records, how colour tags turn into console
 * text, and whether lines logged on worker threads arrive while another thread reads the capture.
 * The tests that write log lines first save the console switch, turn it off and restore it as
 * their last act, because the switch is shared state that outlasts a single test.
 */
#include "engine/core/Debug.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

TEST(Logging, CaptureKeepsExactTextAndLevel) {
    bool console = Debug::IsConsoleEnabled();
    Debug::SetConsoleEnabled(false);
    LogCapture log;
    Debug::Log("<color=green>Show Video Reward</color>");
    Debug::LogError("Player null!!!");
    // An ASSERT, since the lines below index into Entries() and would read past the end of a
    // shorter list.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "<color=green>Show Video Reward</color>");
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Player null!!!"});
    Debug::SetConsoleEnabled(console);
}

TEST(Logging, ConsoleTextTranslatesColourTags) {
    const struct {
        const char* in;
        const char* plain;
    } cases[] = {
        {"<color=green>ok</color>", "ok"},
        {"Hole 3 <color=ff18ff>Switch target</color>", "Hole 3 Switch target"},
        {"<color=#ff0000>red</color> tail", "red tail"},
        {"broken <color=green no close", "broken <color=green no close"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Debug::ToConsoleText(c.in, false), c.plain) << c.in;
    EXPECT_EQ(Debug::ToConsoleText("<color=green>ok</color>", true), "\x1b[32mok\x1b[0m");
}

TEST(Logging, LinesFromWorkerThreadsAllArriveWhileTheTestReads) {
    bool console = Debug::IsConsoleEnabled();
    Debug::SetConsoleEnabled(false);
    constexpr int threads = 4, lines = 2000;
    {
        LogCapture log;
        std::atomic<int> finished = 0;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&finished] {
                for (int i = 0; i < lines; ++i)
                    Debug::LogError("from a worker");
                finished++;
            });
        // The test keeps reading meanwhile, as a test polling for a worker's line does.
        while (finished < threads)
            log.ContainsSubstring("never written");
        // A count of 4 in finished only says the loops are over; destroying a std::thread that is
        // still joinable would terminate the process.
        for (auto& w : workers)
            w.join();
        // 4 workers times 2000 lines makes 8000; a smaller count means a line was lost.
        EXPECT_EQ(log.Count("from a worker"), threads * lines);
    }
    // A capture that ends while a worker still logs must not be written to afterwards.
    std::thread late([] {
        for (int i = 0; i < lines; ++i)
            Debug::Log("after the capture");
    });
    { LogCapture shortLived; }
    late.join();
    Debug::SetConsoleEnabled(console);
}
