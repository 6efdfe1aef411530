#include "Common/DataManager.h"
#include "GameLayers/Lime/LimeLayer.h"
#include "GameLayers/SettingLayer.h"
#include "HeadlessStage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A game in progress with every character open and half of them past their happy ending,
// the help pages seen, so the friend list has eight rows with their buttons.
struct SubScreenBench : benchsupport::QuietLog, benchsupport::HeadlessStage {
    SubScreenBench()
    {
        auto* data = common::DataManager::getInstance();
        data->setPlayData();
        data->setPlayFlag();
        data->setTutorialFlag();
        for (int r = 1; r <= 8; ++r) {
            data->setOpenChara(r, true);
            data->setHappyEndFirstClear(r, r % 2 == 0);
        }
        for (int view = 1; view <= 8; ++view)
            data->setHelpFirstViewList(view, true);
        auto* director = engine::Director::getInstance();
        director->runWithScene(engine::Scene::create());
        director->mainLoop(0);
    }
    // Puts the scene on the stage without a transition and runs the frame that shows it.
    static void show(engine::Scene* scene)
    {
        auto* director = engine::Director::getInstance();
        director->replaceScene(scene);
        director->mainLoop(kFrame);
        director->mainLoop(kFrame);
        engine::AutoreleasePool::getInstance().clear();
    }
};

// Opening a sub screen as a repeat visit: one untimed opening first loads its sheets.
void openScreen(benchmark::State& state, const std::function<engine::Scene*()>& make)
{
    SubScreenBench bench;
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    SubScreenBench::show(make());
    for (auto _ : state)
        SubScreenBench::show(make());
}

// One frame of a shown sub screen: the update and the draw.
void frameOf(benchmark::State& state, const std::function<engine::Scene*()>& make)
{
    SubScreenBench bench;
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    SubScreenBench::show(make());
    auto* director = engine::Director::getInstance();
    for (auto _ : state)
        director->mainLoop(kFrame);
}

engine::Scene* friendList() { return Lime::LimeLayer::scene(2); }
engine::Scene* myPage() { return Lime::LimeLayer::scene(4); }
engine::Scene* settings() { return Setting::SettingLayer::scene(); }

void BM_OpenFriendList(benchmark::State& state) { openScreen(state, friendList); }
void BM_OpenMyPage(benchmark::State& state) { openScreen(state, myPage); }
void BM_OpenSettings(benchmark::State& state) { openScreen(state, settings); }
void BM_FriendListFrame(benchmark::State& state) { frameOf(state, friendList); }
void BM_MyPageFrame(benchmark::State& state) { frameOf(state, myPage); }
void BM_SettingsFrame(benchmark::State& state) { frameOf(state, settings); }

BENCHMARK(BM_OpenFriendList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenMyPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenSettings)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FriendListFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MyPageFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SettingsFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
