/*
 * Runs the lab from the command line: it reads the options, makes the output directory, plays the
 * matches and writes the three result files. The exit code is 0 when all went well, 1 when a match
 * or a file failed, and 2 when the options or the directory were at fault. Progress and errors go
 * to stderr, which leaves stdout to the help or the summary.
 */
#include "LabFiles.h"
#include "LabPlan.h"
#include "LabRunner.h"
#include "LabSummary.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// The balancing lab: many headless matches at once, then the CSV, the picture and the summary.
int main(int argc, char** argv) {
    std::vector<std::string> errors;
    LabPlan plan = LabPlan::Parse(std::vector<std::string>(argv + 1, argv + argc), errors);
    // Help is answered before the errors are looked at, so it works beside a wrong option.
    if (plan.help) {
        std::printf("%s", LabPlan::Usage().c_str());
        return 0;
    }
    if (!errors.empty()) {
        for (const std::string& e : errors)
            std::fprintf(stderr, "sinkhole_lab: %s\n", e.c_str());
        std::fprintf(stderr, "Try --help.\n");
        return 2;
    }
    std::error_code ec;
    // Done before the first match, so that a bad path costs no playing time. An existing directory
    // sets no error.
    std::filesystem::create_directories(plan.outDir, ec);
    if (ec) {
        std::fprintf(stderr, "sinkhole_lab: cannot make '%s': %s\n", plan.outDir.c_str(), ec.message().c_str());
        return 2;
    }
    std::vector<LabJob> jobs = plan.Jobs();
    LabRunOptions run;
    // hardware_concurrency() may return 0 when the count is unknown; that becomes 1.
    run.parallel =
        plan.parallel > 0 ? plan.parallel : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int failures = 0;
    // For 120 matches, progress is due at 50, 100 and 120.
    run.finished = [](const LabRow&, int done, int total) {
        if (done % 50 == 0 || done == total)
            std::fprintf(stderr, "%d of %d matches played\n", done, total);
    };
    run.failed = [&](const LabJob& job, const std::string& why) {
        failures++;
        std::fprintf(stderr, "sinkhole_lab: %s seed %u: %s\n", CellName(job).c_str(), job.seed, why.c_str());
    };
    std::fprintf(stderr, "Playing %zu matches, %d at a time\n", jobs.size(), run.parallel);
    auto start = std::chrono::steady_clock::now();
    std::vector<LabRow> rows = RunLabJobs(jobs, run);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<CellStats> cells = Summarize(rows);
    std::string summary = SummaryTables(cells);
    std::string error;
    std::string csv = plan.outDir + "/matches.csv", svg = plan.outDir + "/lab.svg", md = plan.outDir + "/summary.md";
    // The first failed write skips the rest, so `error` tells of that one.
    if (!WriteTextFile(csv, LabCsv(rows), error) || !WriteTextFile(svg, LabSvg(rows, cells), error) ||
        !WriteTextFile(md, summary, error)) {
        std::fprintf(stderr, "sinkhole_lab: %s\n", error.c_str());
        return 1;
    }
    // With matches side by side this sum can exceed the wall time: 8 at once, 10 s each, come to
    // about 80 s CPU.
    double cpu = 0.0;
    for (const LabRow& r : rows)
        cpu += r.cpuSeconds;
    std::printf("%s", summary.c_str());
    std::printf("\n%zu matches in %.0f s wall, %.0f s CPU in the matches; wrote %s, %s and %s\n", rows.size(), wall,
                cpu, csv.c_str(), svg.c_str(), md.c_str());
    // The files hold the matches that succeeded, yet one failed match is enough for exit code 1.
    return failures > 0 ? 1 : 0;
}
