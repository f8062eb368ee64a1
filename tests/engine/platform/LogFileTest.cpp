#include "engine/platform/LogFile.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>

namespace {
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> Runs(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> runs;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        runs.push_back(e.path());
    std::sort(runs.begin(), runs.end());
    return runs;
}
} // namespace

// The file keeps info lines and up with their time and level, colour tags stripped, and a run of
// identical lines as one line and a count.
TEST(LogFile, ARunsFileHoldsItsLinesWithTimeAndLevel) {
    TempFolder folder;
    bool console = Debug::IsConsoleEnabled();
    Debug::SetConsoleEnabled(false);
    std::string error;
    std::filesystem::path path = LogFile::Start(folder.path / "logs", LogLevel::Info, 5, error);
    ASSERT_FALSE(path.empty()) << error;
    Debug::LogDebug("not kept at info");
    Debug::Log("<color=green>Show Video Reward</color>");
    for (int i = 0; i < 3; i++)
        Debug::LogError("Player null!!!");
    Debug::LogWarning("odd");
    LogFile::Stop();
    Debug::Log("after the file closed");
    Debug::SetConsoleEnabled(console);
    std::string text = Slurp(path);
    std::regex line(R"(\d\d:\d\d:\d\d\.\d\d\d \[(\w+)\] (.*))");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, line)) << l;
        lines.push_back(m[1].str() + " " + m[2].str());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"info Show Video Reward", "error Player null!!!",
                                               "error … repeated 2 more times", "warning odd"}));
}

// Each run starts a file of its own, and only the newest few are kept.
TEST(LogFile, OnlyTheLastRunsAreKept) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path / "logs");
    // Older runs' files, by name older than any run today, and a file of someone else's.
    for (int day = 1; day <= 6; day++)
        std::ofstream(folder.path / "logs" / ("sinkhole-2020010" + std::to_string(day) + "-120000-1.log")) << "old\n";
    std::ofstream(folder.path / "logs" / "notes.txt") << "mine\n";
    std::string error;
    std::filesystem::path path = LogFile::Start(folder.path / "logs", LogLevel::Info, 5, error);
    ASSERT_FALSE(path.empty()) << error;
    LogFile::Stop();
    std::vector<std::string> names;
    for (const auto& p : Runs(folder.path / "logs"))
        names.push_back(p.filename().string());
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0], "notes.txt");
    EXPECT_EQ(names[1], "sinkhole-20200103-120000-1.log") << "the oldest two went";
    EXPECT_EQ(names.back(), path.filename().string());
}

TEST(LogFile, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
    TempFolder folder;
    std::ofstream(folder.path / "file") << "x";
    std::string error;
    EXPECT_TRUE(LogFile::Start(folder.path / "file" / "logs", LogLevel::Info, 5, error).empty());
    EXPECT_NE(error.find("cannot make"), std::string::npos) << error;
    Debug::Log("nowhere to go");
    LogFile::Stop();
}

TEST(LogFile, TheFolderIsTheStateHomes) {
    const char* old = std::getenv("XDG_STATE_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_STATE_HOME", "/tmp/st", 1);
    EXPECT_EQ(LogFile::DefaultFolder(), std::filesystem::path("/tmp/st/sinkhole/logs"));
    setenv("XDG_STATE_HOME", "relative", 1);
    EXPECT_EQ(LogFile::DefaultFolder().string().find("/.local/state/sinkhole/logs"),
              LogFile::DefaultFolder().string().size() - std::string("/.local/state/sinkhole/logs").size());
    if (old)
        setenv("XDG_STATE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
}
