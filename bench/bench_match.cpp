// Whole headless matches with the autopilot at the joystick: on each world players play (City, Pirate,
// ScifiCity, both modes) and on the generated benchmark arena (Battle, 1,200 objects). Reports the wall
// time per game second, how much faster than real time the match ran, and the process's peak memory.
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

void Run(benchmark::State& state, MatchWorld world, GameMode mode, int obstacles) {
    Debug::SetConsoleEnabled(false);
    MatchReport report;
    for (auto _ : state) {
        MatchRunOptions options;
        options.world = world;
        options.mode = mode;
        options.seed = 1;
        options.obstacles = obstacles;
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

void BM_CityBattle(benchmark::State& state) {
    Run(state, MatchWorld::City, GameMode::Battle, 0);
}
void BM_CitySingle(benchmark::State& state) {
    Run(state, MatchWorld::City, GameMode::Single, 0);
}
void BM_PirateBattle(benchmark::State& state) {
    Run(state, MatchWorld::Pirate, GameMode::Battle, 0);
}
void BM_PirateSingle(benchmark::State& state) {
    Run(state, MatchWorld::Pirate, GameMode::Single, 0);
}
void BM_ScifiCityBattle(benchmark::State& state) {
    Run(state, MatchWorld::ScifiCity, GameMode::Battle, 0);
}
void BM_ScifiCitySingle(benchmark::State& state) {
    Run(state, MatchWorld::ScifiCity, GameMode::Single, 0);
}
void BM_ArenaBattle(benchmark::State& state) {
    Run(state, MatchWorld::BenchmarkArena, GameMode::Battle, static_cast<int>(state.range(0)));
}

} // namespace

BENCHMARK(BM_CityBattle)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_CitySingle)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PirateBattle)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PirateSingle)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ScifiCityBattle)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ScifiCitySingle)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ArenaBattle)->Arg(1200)->Iterations(1)->Unit(benchmark::kSecond);
