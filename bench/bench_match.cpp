// A whole headless Battle match: 90 s on the clock, nine holes, 1,200 swallowable objects, the
// autopilot at the joystick. Reports the wall time per game second, how much faster than real time
// the match ran, and the process's peak resident memory.
#include "engine/core/Debug.h"
#include "play/MatchRunner.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void BM_BattleMatch(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    MatchReport report;
    for (auto _ : state) {
        MatchRunOptions options;
        options.mode = GameMode::Battle;
        options.seed = 1;
        options.obstacles = static_cast<int>(state.range(0));
        report = RunHeadlessMatch(options);
        benchmark::DoNotOptimize(report.objectsSwallowed);
    }
    double perSecond = report.gameSeconds > 0 ? report.wallSeconds / report.gameSeconds : 0.0;
    state.counters["game_s"] = report.gameSeconds;
    state.counters["wall_ms_per_game_s"] = perSecond * 1000.0;
    state.counters["x_real_time"] = perSecond > 0.0 ? 1.0 / perSecond : 0.0;
    state.counters["objects"] = report.objectsAtStart;
    state.counters["swallowed"] = report.objectsSwallowed;
    state.counters["peak_MB"] = PeakMegabytes();
}

} // namespace

BENCHMARK(BM_BattleMatch)->Arg(1200)->Iterations(1)->Unit(benchmark::kSecond);

namespace {

// A whole match on a world's level (0 City, 1 Pirate, 2 ScifiCity), Battle or Single, with the level's
// own props.
void BM_WorldMatch(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    MatchReport report;
    for (auto _ : state) {
        MatchRunOptions options;
        options.world = static_cast<int>(state.range(0));
        options.mode = state.range(1) ? GameMode::Battle : GameMode::Single;
        options.seed = 1;
        report = RunHeadlessMatch(options);
        benchmark::DoNotOptimize(report.objectsSwallowed);
    }
    state.SetLabel(report.world + " " + report.mode);
    state.counters["game_s"] = report.gameSeconds;
    state.counters["x_real_time"] = report.wallSeconds > 0.0 ? report.gameSeconds / report.wallSeconds : 0.0;
    state.counters["objects"] = report.objectsAtStart;
    state.counters["swallowed"] = report.objectsSwallowed;
}

} // namespace

BENCHMARK(BM_WorldMatch)->ArgsProduct({{0, 1, 2}, {0, 1}})->Iterations(1)->Unit(benchmark::kSecond);
