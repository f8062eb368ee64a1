/*
 * Writes the log lines that Debug hands out to a new file for each run and deletes the oldest
 * files. Start closes an earlier file, prunes the folder, opens the new file and only then
 * registers OnLine as a sink; OnLine filters each line and passes it through LogRepeats before
 * WriteLine prints it. They share the one FileState, whose mutex guards the file, the level and
 * the repeat state.
 */
#include "engine/platform/LogFile.h"

#include "engine/core/LogRepeats.h"
#include "engine/platform/StateFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* PREFIX = "sinkhole-";
constexpr const char* SUFFIX = ".log";

struct FileState {
    std::mutex mutex;
    FILE* file = nullptr;
    LogLevel level = LogLevel::Info;
    LogRepeats repeats;
    int sinkId = 0;
};

FileState& State() {
    static FileState state;
    return state;
}

void WriteLine(FILE* file, const LogEntry& entry) {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Both parts of the stamp come from the one reading in now; the remainder of 1000 is the part
    // below a second, so 5007 ms prints as .007.
    int millis =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
    std::string text = Debug::ToConsoleText(entry.message, false);
    std::fprintf(file, "%s.%03d [%s] %s\n", stamp, millis, Debug::LevelName(entry.level), text.c_str());
    // Flushed line by line so that a crash keeps the lines before it.
    std::fflush(file);
}

void OnLine(const LogEntry& entry) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.file || entry.level > s.level)
        return;
    LogRepeats::Out out = s.repeats.Feed(entry);
    if (out.count)
        WriteLine(s.file, *out.count);
    if (out.show)
        WriteLine(s.file, entry);
}

// The padded date comes first so that names sort by time, and the process id keeps apart two runs
// started in the same second.
std::string RunName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return fmt::format("{}{}-{}{}", PREFIX, stamp, getpid(), SUFFIX);
}

// Deletes the oldest run files so that `keep` remain; the names sort by their start time.
void KeepNewest(const fs::path& folder, size_t keep) {
    std::vector<fs::path> runs;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && name.starts_with(PREFIX) && name.ends_with(SUFFIX))
            runs.push_back(entry.path());
    }
    if (runs.size() <= keep)
        return;
    std::sort(runs.begin(), runs.end());
    // With 5 runs and keep 2 this deletes indices 0 to 2, the oldest three. Start passes one less
    // than its own limit, so a limit of 1 or below clears them all before the new file is made.
    for (size_t i = 0; i + keep < runs.size(); i++)
        fs::remove(runs[i], ec);
}

} // namespace

fs::path LogFile::DefaultFolder() {
    // An empty path stays empty, as appending to it would give a relative "logs" in the working
    // directory.
    fs::path state = StateFolder();
    return state.empty() ? state : state / "logs";
}

fs::path LogFile::Start(const fs::path& folder, LogLevel level, int keep, std::string& error) {
    Stop();
    if (folder.empty()) {
        error = "no folder for log files (neither XDG_STATE_HOME nor HOME is set)";
        return {};
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("cannot make {}: {}", folder.string(), ec.message());
        return {};
    }
    // Room for this run among the kept ones.
    KeepNewest(folder, static_cast<size_t>(std::max(keep, 1) - 1));
    fs::path path = folder / RunName();
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = fmt::format("cannot write {}", path.string());
        return {};
    }
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.file = file;
        s.level = level;
        s.repeats = LogRepeats{};
    }
    // Registered after the state is filled and the mutex released, since OnLine takes that mutex
    // and needs the file.
    s.sinkId = Debug::AddSink(OnLine);
    return path;
}

void LogFile::Stop() {
    auto& s = State();
    if (s.sinkId)
        Debug::RemoveSink(s.sinkId);
    s.sinkId = 0;
    std::lock_guard lock(s.mutex);
    if (!s.file)
        return;
    if (auto count = s.repeats.Flush())
        WriteLine(s.file, *count);
    std::fclose(s.file);
    s.file = nullptr;
}
