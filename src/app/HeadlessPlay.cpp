#include "app/HeadlessPlay.h"

#include "app/CommandLine.h"
#include "content/worlds/Worlds.h"
#include "engine/core/Debug.h"
#include "play/MatchRunner.h"
#include "services/save/DataGame.h"

#include <cstdio>
#include <fstream>

int RunHeadlessPlay(const CommandLine& cl) {
    // One line per game second: keep them flowing even into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    MatchRunOptions options;
    options.mode = cl.mode == "single" ? GameMode::Single : GameMode::Battle;
    options.seed = cl.seed.value_or(1);
    options.autoplay = cl.autoplay;
    // The world chosen in the shop, unless the command line names one for this run.
    options.world = MatchWorldOf(cl.world.empty() ? DataGame::GetCurrentWorld() : Worlds::FromKey(cl.world));
    options.maxFrames = cl.frames;
    options.takeBonus = cl.autoplayBonus;
    if (!cl.profile.empty())
        options.profile = *AutopilotProfile::Named(cl.profile);
    options.robotLevel = cl.robotLevel;
    options.progress = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    // The game's own log keeps to the console's level (warnings and up unless --verbose), so the
    // progress lines stand out.
    MatchReport report = RunHeadlessMatch(options);
    Debug::Flush();

    std::string json = MatchReportJson(report);
    std::printf("%s\n", json.c_str());
    std::fprintf(stderr, "%d game seconds in %.2f s of wall time (%.0fx real time)\n", report.gameSeconds,
                 report.wallSeconds, report.wallSeconds > 0 ? report.gameSeconds / report.wallSeconds : 0.0);
    if (!cl.reportPath.empty()) {
        std::ofstream out(cl.reportPath);
        out << json << "\n";
        if (!out) {
            std::fprintf(stderr, "sinkhole: cannot write the report to '%s'\n", cl.reportPath.c_str());
            return 1;
        }
    }
    // A run cut short by --frames did what was asked.
    bool stoppedAsAsked = cl.frames > 0 && report.frames >= cl.frames;
    return report.finished || stoppedAsAsked ? 0 : 1;
}
