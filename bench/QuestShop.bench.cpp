#include "Common/DataManager.h"
#include "GameLayers/ItemShopLayer.h"
#include "GameLayers/QuestLayer.h"
#include "HeadlessStage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStart = 1767225600;

// A new game with every character open, half the sample quests cleared and one received, the
// help pages seen, on a running scene drawn to a 640 x 1136 offscreen surface.
struct QuestShopBench : benchsupport::QuietLog, benchsupport::HeadlessStage {
    QuestShopBench() : HeadlessStage(kStart)
    {
        auto* director = engine::Director::getInstance();
        scene = engine::RefPtr<engine::Scene>(engine::Scene::create());
        director->runWithScene(scene.get());
        director->mainLoop(0);
        auto* data = common::DataManager::getInstance();
        data->setPlayData();
        for (int r = 1; r <= 8; ++r) {
            data->setOpenChara(r, true);
            data->setHappyEndFirstClear(r, r % 2 == 0);
        }
        for (int i = 0; i < 7; ++i)
            data->setTotalAppLaunch();
        data->setQuestItemReceived("APP_LAUNCH_3", true);
        data->setHelpFirstViewList(6, true);
        data->setPoint(60);
    }
    // The screen made and put on the stage, which builds it, and drawn once.
    template <typename Screen>
    Screen* open()
    {
        Screen* screen = Screen::create();
        scene->addChild(screen);
        engine::Director::getInstance()->mainLoop(kFrame);
        return screen;
    }

    engine::RefPtr<engine::Scene> scene;
};

// Opening a screen: the tables read, every row read from its layout, filled, placed and drawn.
// `cold` empties the sprite-frame and texture caches before each opening, so its sheets are
// read and decoded in it; otherwise one untimed opening before the loop has loaded them, and
// each timed one is a repeat visit (a fresh stage would else make a batch's first opening
// cold and its figure depend on the batch's length).
template <typename Screen>
void openScreen(benchmark::State& state, bool cold)
{
    QuestShopBench bench;
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    auto close = [cold](Screen* screen) {
        screen->removeFromParent();
        engine::AutoreleasePool::getInstance().clear();
        if (!cold)
            return;
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    };
    close(bench.open<Screen>());
    std::size_t rows = 0;
    for (auto _ : state) {
        Screen* screen = bench.open<Screen>();
        state.PauseTiming();
        rows = screen->getList()->getInnerContainer()->getChildrenCount();
        close(screen);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// One frame of a screen's list while it scrolls: the update and the draw.
template <typename Screen>
void scrollFrame(benchmark::State& state)
{
    QuestShopBench bench;
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    Screen* screen = bench.open<Screen>();
    benchsupport::scrollEachRound(state, screen->getList());
}

// The quest list of every quest of the sample table (25 rows and both headers).
void BM_OpenQuestList(benchmark::State& state)
{
    openScreen<Quest::QuestLayer>(state, false);
}
BENCHMARK(BM_OpenQuestList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with no sheet or picture loaded yet.
void BM_OpenQuestListCold(benchmark::State& state)
{
    openScreen<Quest::QuestLayer>(state, true);
}
BENCHMARK(BM_OpenQuestListCold)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_QuestListScrollFrame(benchmark::State& state)
{
    scrollFrame<Quest::QuestLayer>(state);
}
BENCHMARK(BM_QuestListScrollFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The shop with the item row and all eight character rows.
void BM_OpenItemShop(benchmark::State& state)
{
    openScreen<ItemShop::ItemShopLayer>(state, false);
}
BENCHMARK(BM_OpenItemShop)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with no sheet or picture loaded yet.
void BM_OpenItemShopCold(benchmark::State& state)
{
    openScreen<ItemShop::ItemShopLayer>(state, true);
}
BENCHMARK(BM_OpenItemShopCold)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ItemShopScrollFrame(benchmark::State& state)
{
    scrollFrame<ItemShop::ItemShopLayer>(state);
}
BENCHMARK(BM_ItemShopScrollFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
