/*
 * Times the set-up of a new game's stored keys and the reading of the conversation table, at its
 * normal size and at ten times that. Scoped helpers redirect the store and the resource root, and
 * the preparation is kept out of the measured time.
 */
#include "Common/DataManager.h"
#include "Common/SimFunc.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "support/GameTestSupport.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// The first start's set-up of every stored key, into a fresh store each time.
void BM_NewGameSetUp(benchmark::State& state)
{
    // Keeps log output out of the timings; switched on again after the loop.
    engine::Log::setEcho(false);
    engine::ScopedManualClock clock;
    gametest::ScopedResourceRoot root(TEST_RESOURCES_DIR);
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that reset() can destroy it while timing is paused; a plain local
        // would be torn down at the end of the round with the timer running.
        auto store = std::make_unique<gametest::ScopedStore>();
        state.ResumeTiming();
        common::DataManager::getInstance()->setPlayData();
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    engine::Log::setEcho(true);
}
BENCHMARK(BM_NewGameSetUp)->Unit(benchmark::kMillisecond);

// One read of the conversation table, as every caller makes it.
void BM_ReadGameTextSample(benchmark::State& state)
{
    gametest::ScopedResourceRoot root(TEST_RESOURCES_DIR);
    for (auto _ : state)
        benchmark::DoNotOptimize(common::SimFunc::getGameText());
}
BENCHMARK(BM_ReadGameTextSample)->Unit(benchmark::kMicrosecond);

// The same for a table ten times the sample's size (every entry copied under new keys).
void BM_ReadGameTextTenTimes(benchmark::State& state)
{
    engine::VariantMap table;
    {
        // This root lives only in the inner block, so it is gone before the one for the temporary
        // folder is set.
        gametest::ScopedResourceRoot root(TEST_RESOURCES_DIR);
        const engine::VariantMap sample = common::SimFunc::getGameText();
        // Copy 0 keeps the keys and copies 1 to 9 add a suffix: "a" becomes "a", "a_1" up to
        // "a_9", ten entries.
        for (int copy = 0; copy < 10; ++copy)
            for (const auto& [key, value] : sample)
                table[copy == 0 ? key : key + "_" + std::to_string(copy)] = value;
    }
    const auto dir = std::filesystem::temp_directory_path() / "gametext-bench";
    std::filesystem::create_directories(dir / "GameText");
    engine::PropertyList::writeXmlFile(engine::VariantValue(table), (dir / "GameText/GameText.plist").string());
    // Reports the file size beside the time, so the two can be related.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / "GameText/GameText.plist"));
    gametest::ScopedResourceRoot root(dir.string());
    for (auto _ : state)
        benchmark::DoNotOptimize(common::SimFunc::getGameText());
    // Removed only after the loop, since the timed reads need the file.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadGameTextTenTimes)->Unit(benchmark::kMillisecond);

} // namespace
