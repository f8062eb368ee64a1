/*
 * Decides which run the options ask for and refuses options that would have no effect in it.
 * Chosen picks the run by a fixed order of tests; Check then looks up each given option in a table
 * with a column per run, and goes on to the rules that depend on two options together. Last it
 * probes the output file of that run, so a bad path shows before the work starts. Check adds to
 * the errors Parse left, so it belongs after Parse, and a second call would add its messages
 * again.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Run = CommandLine::Run;

// The names complete the sentence "--x does nothing in ...", so they have to read well after "in".
// The empty string after the switch is reached only by a value outside the enum.
const char* RunName(Run run) {
    switch (run) {
    case Run::Help:
        return "--help";
    case Run::HeadlessMatch:
        return "a headless match";
    case Run::Demo:
        return "the demonstration";
    case Run::Screenshot:
        return "a screenshot";
    case Run::Window:
        return "the windowed game";
    }
    return "";
}

// The runs in which an option does something, and the words that tell the player where it works.
struct OptionUse {
    const char* option;
    // The columns follow the order of the enum: Help, HeadlessMatch, Demo, Screenshot, Window.
    // Reordering or extending Run means changing every row of the table.
    std::array<bool, 5> runs; // by Run
    const char* where;
};

// The --seed row, for example, is false only in the third column, so a seed is refused for the
// demonstration alone. The Help column is true throughout, so --help next to other options draws
// no complaint from the table. An option without a row, such as --data, is accepted in every run.
constexpr OptionUse USES[] = {
    {"--headless", {true, true, true, false, false}, "it runs a headless match (with --mode) or the demonstration"},
    {"--demo", {true, false, true, false, false}, "it cannot be combined with --mode or --screenshot"},
    {"--seed", {true, true, false, true, true}, "it seeds a headless match, a screenshot or the windowed game"},
    {"--frames", {true, true, true, true, false}, "it works for a headless match, the demonstration or a screenshot"},
    {"--scene", {true, false, false, true, true}, "it chooses the scene of a screenshot or of the windowed game"},
    {"--mode", {true, true, false, false, true}, "it needs --headless, or --autoplay in the windowed game"},
    {"--autoplay", {true, true, false, false, true}, "it needs --headless --mode, or the windowed game"},
    {"--autoplay-bonus", {true, true, false, false, true}, "it needs --autoplay"},
    {"--profile", {true, true, false, false, false}, "it needs --headless --mode --autoplay"},
    {"--robot-level", {true, true, false, false, false}, "it needs --headless --mode single"},
    {"--report", {true, true, false, false, false}, "it needs --headless --mode"},
    {"--matches", {true, true, false, false, false}, "it needs --headless"},
    {"--world", {true, true, false, false, false}, "it needs --headless --mode"},
    {"--quality", {true, false, false, true, true}, "it sets how a screenshot or the windowed game is drawn"},
    {"--screenshot", {true, false, false, true, false}, "it renders in a window, so not with --headless or --demo"},
};

// Whether `path` can be written, found out without changing what is there: an existing file is
// opened for writing but not cut, a new one is made and removed again.
bool CanWrite(const std::string& path, std::string& why) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            why = "it is a folder";
            return false;
        }
        // Without O_TRUNC the contents survive the probe. O_NONBLOCK makes a named pipe without a
        // reader fail at once instead of hanging the program, and O_NOCTTY keeps a terminal device
        // from becoming the controlling terminal.
        int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            why = std::strerror(errno);
            return false;
        }
        close(fd);
        return true;
    }
    // O_EXCL makes the open fail if something already has this name, so the unlink below removes a
    // file that this call made. A missing parent folder shows up here as the reason.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    close(fd);
    unlink(path.c_str());
    return true;
}

} // namespace

// The first match wins, so the order matters. --headless with --screenshot is a Screenshot, and
// Check then refuses --headless through its table row; --headless alone falls through to Demo.
CommandLine::Run CommandLine::Chosen() const {
    if (help)
        return Run::Help;
    if (headless && (!mode.empty() || matches > 0))
        return Run::HeadlessMatch;
    if (!screenshot.empty())
        return Run::Screenshot;
    if (demo || headless)
        return Run::Demo;
    return Run::Window;
}

void CommandLine::Check(const std::vector<std::string>& knownScenes) {
    Run run = Chosen();
    for (const OptionUse& use : USES)
        if (given.count(use.option) && !use.runs[static_cast<size_t>(run)])
            errors.push_back(fmt::format("{} does nothing in {}: {}", use.option, RunName(run), use.where));
    // Limited to these two runs because the table already refuses the option in the demonstration
    // and for a screenshot, and one mistake should give one message.
    if ((run == Run::HeadlessMatch || run == Run::Window) && autoplayBonus && !autoplay)
        errors.push_back("--autoplay-bonus does nothing without --autoplay: only the autopilot chooses a reward");
    // In the window the player chooses the mode on the home screen; only the autopilot needs one given.
    if (run == Run::Window && given.count("--mode") && !autoplay)
        errors.push_back(
            "--mode does nothing in the windowed game without --autoplay: it needs --headless or --autoplay");
    if (run == Run::HeadlessMatch && !profile.empty() && !autoplay)
        errors.push_back("--profile does nothing without --autoplay: it says how the autopilot plays");
    if (run == Run::HeadlessMatch && robotLevel > 0 && mode != "single")
        errors.push_back("--robot-level does nothing without --mode single: only Single has the robot");
    // RunHeadlessSessionCommand passes neither of these on to its session, so they would be
    // silently lost.
    if (run == Run::HeadlessMatch && matches > 0 && (!profile.empty() || robotLevel > 0))
        errors.push_back("--profile and --robot-level work for one match, not with --matches");
    // An empty name means the default scene and isn't looked up. The test applies in every run,
    // and the message lists the known names.
    if (!scene.empty() && std::find(knownScenes.begin(), knownScenes.end(), scene) == knownScenes.end()) {
        std::string known;
        for (const std::string& name : knownScenes)
            known += (known.empty() ? "" : ", ") + name;
        errors.push_back(fmt::format("--scene: no scene is called '{}' (known: {})", scene, known));
    }
    std::string why;
    // CanWrite stands last in the condition, so the file system is touched only in the run that
    // writes this file.
    if (run == Run::HeadlessMatch && !reportPath.empty() && !CanWrite(reportPath, why))
        errors.push_back(fmt::format("--report: cannot write '{}': {}", reportPath, why));
    // No test for an empty path is needed: Chosen returns Screenshot only when one is set.
    if (run == Run::Screenshot && !CanWrite(screenshot, why))
        errors.push_back(fmt::format("--screenshot: cannot write '{}': {}", screenshot, why));
}
