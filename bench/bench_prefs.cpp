// The preferences store on a real file in write-ahead mode: what one committed write and one read cost.
// Every write stores a new value: rewriting an unchanged value costs far less and would flatter the figures.
#include "engine/prefs/PrefsStore.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A store on a fresh file in a temporary folder, removed afterwards.
struct FileStore {
    std::filesystem::path dir;
    std::unique_ptr<PrefsStore> store;
    FileStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir = pattern;
        store = std::make_unique<PrefsStore>((dir / "prefs.db").string());
        if (!store->IsPersistent())
            std::abort();
        // A saved state of realistic size: the fixed keys plus a few dozen per-item keys.
        for (int i = 0; i < 200; i++)
            store->SetInt(fmt::format("HOLE_BUY_{}", i), i % 2);
    }
    ~FileStore() {
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_PrefsSetInt(benchmark::State& state) {
    FileStore file;
    int value = 0;
    for (auto _ : state)
        file.store->SetInt("COIN", value++);
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsSetString(benchmark::State& state) {
    FileStore file;
    int64_t packed = -8584035742864775808;
    for (auto _ : state)
        file.store->SetString("GemTime", std::to_string(packed++));
}
BENCHMARK(BM_PrefsSetString);

void BM_PrefsGetInt(benchmark::State& state) {
    FileStore file;
    file.store->SetInt("COIN", 930);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.store->GetInt("COIN", 0));
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsGetItemKey(benchmark::State& state) {
    FileStore file;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(file.store->GetInt(fmt::format("HOLE_BUY_{}", i++ % 200), 0));
}
BENCHMARK(BM_PrefsGetItemKey);

} // namespace
