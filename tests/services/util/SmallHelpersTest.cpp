/*
 * Checks four independent helpers: text functions, text file access, a countdown and a
 * server-based clock. The countdown is driven by hand through Tick, so its test needs no engine,
 * while the file test uses a harness to read the logged errors. The clock's offset is static, and
 * its test ends by bringing it back to about zero.
 */
#include "services/util/DateUtils.h"
#include "services/util/FileIOUtils.h"
#include "services/util/StringUtils.h"
#include "services/util/TimerCountDown.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

TEST(StringUtils, TextHelpers) {
    EXPECT_TRUE(StringUtils::CheckNullOrEmpty(""));
    EXPECT_TRUE(StringUtils::CheckNullOrEmpty(" \t\n"));
    EXPECT_FALSE(StringUtils::CheckNullOrEmpty(" a "));
    // Empty pieces are kept: three commas give four pieces, the last one empty.
    EXPECT_EQ(StringUtils::SplitString("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(StringUtils::SplitString("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(StringUtils::RemoveEnter("one\r\ntwo\n"), "onetwo");
    EXPECT_EQ(StringUtils::Reverse("h\xC3\xA9llo"), "oll\xC3\xA9h") << "a two-byte letter stays whole";
}

TEST(FileIOUtils, WritesAndReadsBackAndReportsAMissingFile) {
    Harness h;
    TempFolder folder; // a name of its own: another checkout may run this test at the same time
    std::string path = (folder.path / "fileio-test.txt").string();
    ASSERT_TRUE(FileIOUtils::WriteTextFile(path, "line 1\nline 2"));
    EXPECT_EQ(FileIOUtils::ReadTextFile(path), "line 1\nline 2");
    std::filesystem::remove(path);
    // A missing file reads as empty text, just like an empty file; only the logged error tells
    // them apart.
    EXPECT_EQ(FileIOUtils::ReadTextFile(path), "");
    EXPECT_EQ(h.log.Errors(), std::vector<std::string>{"Cannot read " + path});
    // Comes after the log comparison, so anything a failed write logs cannot disturb it.
    EXPECT_FALSE(FileIOUtils::WriteTextFile("/nonexistent-folder/x.txt", "x"));
}

TEST(TimerCountDown, RunsToZeroOnceAndStopsOrDisposesOnRequest) {
    TimerCountDown timer;
    int done = 0;
    timer.Start(1.0f, [&] { done++; });
    timer.Tick(0.6f);
    EXPECT_EQ(timer.GetStatus(), TimerCountDown::Status::Running);
    EXPECT_FLOAT_EQ(timer.Remaining(), 0.4f);
    // 0.4 s remain, so this tick passes zero and calls back; the next one must not call again.
    timer.Tick(0.6f);
    timer.Tick(0.6f);
    EXPECT_EQ(timer.GetStatus(), TimerCountDown::Status::Finished);
    EXPECT_EQ(done, 1);
    timer.Start(1.0f, [&] { done++; });
    timer.Stop();
    timer.Tick(5.0f);
    EXPECT_EQ(timer.GetStatus(), TimerCountDown::Status::Stopped);
    timer.Dispose();
    // Dispose is final: this start is ignored, and done stays at 1.
    timer.Start(1.0f, [&] { done++; });
    timer.Tick(5.0f);
    EXPECT_EQ(timer.GetStatus(), TimerCountDown::Status::Disposed);
    EXPECT_EQ(done, 1);
}

TEST(DateUtils, TheClockFollowsTheLastServerTime) {
    // Takes the server's time, not a difference: device time plus 3600 puts the clock an hour
    // ahead. The tolerance of one second covers the device clock moving on between readings.
    DateUtils::SetDeltaTime(DateUtils::DeviceSeconds() + 3600);
    EXPECT_NEAR(static_cast<double>(DateUtils::CurrentTime() - DateUtils::DeviceSeconds()), 3600.0, 1.0);
    DateUtils::SetDeltaTime(DateUtils::DeviceSeconds());
    EXPECT_NEAR(static_cast<double>(DateUtils::CurrentTime() - DateUtils::DeviceSeconds()), 0.0, 1.0);
}
