/*
 * Plays several whole rounds of the game without a window and turns the outcome into an exit code.
 * The command line's fields are copied into session options, RunHeadlessSession does the playing,
 * and its report goes out as JSON to standard output and, if asked, to a file.
 */
#include "app/HeadlessSession.h"

#include "app/CommandLine.h"
#include "content/worlds/Worlds.h"
#include "engine/core/Debug.h"
#include "play/SessionRunner.h"

#include <cstdio>
#include <fstream>

int RunHeadlessSessionCommand(const CommandLine& cl) {
    // Line buffering lets each progress line through as it is finished, even into a pipe. It has
    // to be set before anything is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    SessionOptions options;
    options.matches = cl.matches;
    if (!cl.mode.empty())
        options.mode = cl.mode == "single" ? GameMode::Single : GameMode::Battle;
    if (!cl.world.empty())
        options.world = Worlds::FromKey(cl.world);
    options.seed = cl.seed.value_or(1);
    options.takeBonus = cl.autoplayBonus;
    options.progress = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    // The game's own log keeps to the console's level (warnings and up unless --verbose), so the
    // progress lines stand out.
    SessionReport report = RunHeadlessSession(options);
    Debug::Flush();

    std::string json = SessionReportJson(report);
    std::printf("%s\n", json.c_str());
    std::fprintf(stderr, "%zu of %d matches in %.2f s of wall time\n", report.matches.size(), report.matchesAsked,
                 report.wallSeconds);
    if (!cl.reportPath.empty()) {
        std::ofstream out(cl.reportPath);
        out << json << "\n";
        // A failed open leaves the stream in a failed state too, so this one test covers it.
        if (!out) {
            std::fprintf(stderr, "sinkhole: cannot write the report to '%s'\n", cl.reportPath.c_str());
            return 1;
        }
    }
    // Success needs the full count and every match finished: 2 reports for 3 asked give exit code
    // 1.
    bool allPaid = static_cast<int>(report.matches.size()) == report.matchesAsked;
    for (const SessionMatch& m : report.matches)
        allPaid = allPaid && m.finished;
    return allPaid ? 0 : 1;
}
