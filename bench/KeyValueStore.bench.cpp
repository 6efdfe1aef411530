#include "engine/storage/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A store in a new folder under the system's temporary folder, removed afterwards.
class BenchStore {
public:
    BenchStore()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvstore-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            _dir = pattern;
        _store.open(_dir + "/UserDefault.sqlite");
    }
    ~BenchStore()
    {
        _store.close();
        std::filesystem::remove_all(_dir);
    }
    engine::KeyValueStore& store() { return _store; }

private:
    std::string _dir;
    engine::KeyValueStore _store;
};

// One set with its flush: a counter written again and again.
void KeyValueStoreSetIntegerAndFlush(benchmark::State& state)
{
    BenchStore bench;
    auto& store = bench.store();
    int value = 0;
    for (auto _ : state) {
        store.setIntegerForKey("simUserPointCount", ++value);
        store.flush();
    }
}
BENCHMARK(KeyValueStoreSetIntegerAndFlush)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The new-game set-up's pattern: many distinct keys, each set on its own.
void KeyValueStoreSetDistinctStringsAndFlush(benchmark::State& state)
{
    BenchStore bench;
    auto& store = bench.store();
    long i = 0;
    for (auto _ : state) {
        store.setStringForKey("simUserChoiceChara03QuestionNo" + std::to_string(i++ % 500), "value");
        store.flush();
    }
}
BENCHMARK(KeyValueStoreSetDistinctStringsAndFlush)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void KeyValueStoreGetInteger(benchmark::State& state)
{
    BenchStore bench;
    auto& store = bench.store();
    store.setIntegerForKey("simStaminaMax", 8);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getIntegerForKey("simStaminaMax"));
}
BENCHMARK(KeyValueStoreGetInteger)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

} // namespace
