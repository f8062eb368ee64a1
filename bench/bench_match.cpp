// Whole headless matches with the autopilot at the joystick: Battle (90 s on the clock, nine holes)
// and Single (120 s on the clock, then the fortress's fire and the final fight with the robot), on
// 1,200 swallowable objects. Reports the wall time per game second, how much faster than real time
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

void RunMatch(benchmark::State& state, GameMode mode) {
    Debug::SetConsoleEnabled(false);
    MatchReport report;
    for (auto _ : state) {
        MatchRunOptions options;
        options.mode = mode;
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

void BM_BattleMatch(benchmark::State& state) {
    RunMatch(state, GameMode::Battle);
}
void BM_SingleMatch(benchmark::State& state) {
    RunMatch(state, GameMode::Single);
}

} // namespace

BENCHMARK(BM_BattleMatch)->Arg(1200)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SingleMatch)->Arg(1200)->Iterations(1)->Unit(benchmark::kSecond);
