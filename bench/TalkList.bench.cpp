#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "GameLayers/Lime/LimeTalkLayer.h"
#include "HeadlessStage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ScrollView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStart = 1767225600;
constexpr const char* kAdPicture = "https://ad.example/picture.png";

// A new game's store with all eight characters opened, each on its first question arrived at
// a different time; a native ad whose picture is in the cache; the built-in cross-promotion
// list; the messenger's sheets loaded; the talk list shown (view 3) on a running scene drawn
// to a 640 x 1136 offscreen surface.
struct TalkListBench : benchsupport::QuietLog, benchsupport::HeadlessStage {
    TalkListBench() : HeadlessStage(kStart)
    {
        auto* director = engine::Director::getInstance();
        scene = engine::RefPtr<engine::Scene>(engine::Scene::create());
        director->runWithScene(scene.get());
        director->mainLoop(0);

        auto* data = common::DataManager::getInstance();
        data->setPlayData();
        for (int r = 1; r <= 8; ++r) {
            data->setOpenChara(r, true);
            data->setCharaQuestionPushTime(r, 1, kStart - 300 * r);
        }
        common::GameManager::getInstance()->setOpenCharaLimeDate();
        common::GameManager::getInstance()->setNowViewType(3);
        common::GameManager::getInstance()->setAndroidNativeAdsData(
            {{"title", "限时活动开始啦"}, {"text", "每天登录领取礼物"}, {"imgUrl", kAdPicture}, {"linkUrl", "https://ad.example/"}});

        auto* frames = engine::SpriteFrameCache::getInstance();
        for (const char* sheet : {"ccbResources/Common.plist", "ccbResources/Menu/Lime/LimeCommon.plist",
                                  "ccbResources/Menu/Lime/LimeTalkPic.plist", "ccbResources/Menu/Lime/LimeTalk.plist"})
            frames->addSpriteFramesWithFile(sheet);
        auto* image = new engine::Image;
        image->initWithRawData(std::vector<std::uint8_t>(64 * 64 * 4, 180), 64, 64);
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image, kAdPicture);
        image->release();
        frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 64, 64)), kAdPicture);
    }
    ~TalkListBench()
    {
        engine::WorkerThreads::waitAll();
        common::GameManager::getInstance()->getNativeAdsData(true);
        common::GameManager::getInstance()->resetCallBackLimeList();
    }
    // The list made and put on the stage, which builds it, and drawn once.
    Lime::LimeTalkLayer* build()
    {
        Lime::LimeTalkLayer* list = Lime::LimeTalkLayer::create();
        scene->addChild(list);
        engine::Director::getInstance()->mainLoop(kFrame);
        return list;
    }

    engine::RefPtr<engine::Scene> scene;
};

// Building the talk list: eight character rows and both advertising rows read from their
// layout, filled from the store, placed and drawn once.
void BM_BuildTalkList(benchmark::State& state)
{
    TalkListBench bench;
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        Lime::LimeTalkLayer* list = bench.build();
        rows = list->getList().size();
        state.PauseTiming();
        list->removeFromParent();
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_BuildTalkList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of that list while it scrolls: the update and the draw.
void BM_TalkListScrollFrame(benchmark::State& state)
{
    TalkListBench bench;
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    Lime::LimeTalkLayer* list = bench.build();
    benchsupport::scrollEachRound(state, list->getScrollView());
}
BENCHMARK(BM_TalkListScrollFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A message arrived for one character: the game manager's redraw of its row on the main
// thread (row refilled from the store, sorted, the advertising draw, rows placed again).
void BM_TalkListRowRefresh(benchmark::State& state)
{
    TalkListBench bench;
    Lime::LimeTalkLayer* list = bench.build();
    engine::RefPtr<engine::Node> node(engine::Node::create());
    int relation = 1;
    for (auto _ : state) {
        node->setTag(relation);
        list->__updateView(node.get());
        relation = relation % 8 + 1;
    }
}
BENCHMARK(BM_TalkListRowRefresh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
