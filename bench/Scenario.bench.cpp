#include "Common/DataManager.h"
#include "Common/Still/StillSprite.h"
#include "Common/Typewriter/TypewriterLayer.h"
#include "Common/Typewriter/TypewriterNode.h"
#include "support/GameTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using engine::VariantMap;
using Typewriter::TypewriterLayer;

constexpr float kFrame = 1.0f / 60.0f;

VariantMap figure(int position, int type, int start = 0, int end = 0)
{
    return VariantMap{{"position", position}, {"characterType", type}, {"visibleFlag", true},
                      {"actionStartType", start}, {"actionEndType", end}};
}

// Character 1's date story of the content, its lines repeated (renumbered) up to `count`.
VariantMap storyOf(int count)
{
    const VariantMap stories = engine::FileUtils::getInstance().getVariantMapFromFile("GameText/CharaText.plist");
    VariantMap story = stories.at("1").asVariantMap().at("DateStory").asVariantMap();
    const VariantMap lines = story.at("serifDic").asVariantMap();
    VariantMap serif;
    for (int k = 1; k <= count; ++k)
        serif[std::to_string(k)] = lines.at(std::to_string((k - 1) % int(lines.size()) + 1));
    story["serifDic"] = serif;
    return story;
}

// One line typed with three figures (left, right, centre) in front of a still of character 1.
VariantMap threeFiguresAndAStill()
{
    VariantMap line{{"serif", "烟花开始了！●●●，快看那边，好漂亮啊。\n我们再往前走一点吧，那里看得更清楚。"},
                    {"nameFlag", true},
                    {"character", figure(2, 1)},
                    {"partner01", figure(0, 2)},
                    {"partner02", figure(1, 3)},
                    {"stillImage", VariantMap{{"stillCharaTag", 1}, {"make", true}, {"visible", true}}}};
    return VariantMap{{"startViewAnime", 14},
                      {"startFadeColor", VariantMap{{"r", 0}, {"g", 0}, {"b", 0}}},
                      {"startBgImage", "ccbResources/TextBox/bg/bg_sea.png"},
                      {"startFilterImage", "ccbResources/TextBox/filter/filter_none.png"},
                      {"endFadeColor", VariantMap{{"r", 255}, {"g", 255}, {"b", 255}}},
                      {"serifDic", VariantMap{{"1", line}}}};
}

// A running scene drawn to a 640 x 1136 offscreen surface, the game's assets, a store and the
// recording audio engine; the art table read once.
struct ScenarioBench {
    ScenarioBench()
    {
        engine::Log::setEcho(false);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        renderer = engine::SdlRenderer::createOffscreen(640, 1136, 640);
        engine::AudioEngine::install(audio);
        auto* director = engine::Director::getInstance();
        director->reset();
        director->setRenderer(renderer.get());
        scene = engine::RefPtr<engine::Scene>(engine::Scene::create());
        container = engine::Layer::create();
        scene->addChild(container);
        director->runWithScene(scene.get());
        director->mainLoop(0);
        art = engine::FileUtils::getInstance().getVariantMapFromFile("GameText/CharaIllustType.plist");
        common::DataManager::getInstance()->setUserName("小雪");
    }
    ~ScenarioBench()
    {
        close();
        auto* director = engine::Director::getInstance();
        director->reset();
        director->setRenderer(nullptr);
        engine::AutoreleasePool::getInstance().clear();
        engine::NotificationCenter::getInstance().reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::AudioEngine::install(nullptr);
        engine::Log::setEcho(true);
    }
    // As a screen opens a story: the player made, put on screen and one frame drawn.
    TypewriterLayer* open(const VariantMap& script)
    {
        player = engine::RefPtr<TypewriterLayer>(TypewriterLayer::create(container, art, script, true));
        if (!player)
            return nullptr;
        container->addChild(player.get());
        engine::Director::getInstance()->mainLoop(kFrame);
        engine::AutoreleasePool::getInstance().clear();
        return player.get();
    }
    void close()
    {
        if (player)
            player->removeFromParent();
        player = nullptr;
        engine::AutoreleasePool::getInstance().clear();
    }
    bool typing() const
    {
        Typewriter::TypewriterNode* node = player ? player->getTypewriter() : nullptr;
        return node && node->getLabel() && !node->getLoadTextLineEndFlag();
    }

    gametest::ScopedStore store;
    gametest::ScopedResourceRoot resources{TEST_RESOURCES_DIR "/"};
    std::shared_ptr<engine::RecordingAudioEngine> audio = std::make_shared<engine::RecordingAudioEngine>();
    std::unique_ptr<engine::SdlRenderer> renderer;
    engine::RefPtr<engine::Scene> scene;
    engine::Layer* container = nullptr;
    VariantMap art;
    engine::RefPtr<TypewriterLayer> player;
};

// Opening the player on a 40-line story: made with its layout, text box and cursor, put on
// screen (its first timeline started) and drawn once; closed between rounds, untimed. `cold`
// drops the text box's sheet and every picture unused once the player has gone before each
// opening, so those are read and decoded in it; the common sheet and the font stay, as the
// game has them loaded from its start. Otherwise one untimed opening before the loop has loaded everything and
// each timed one is a later story's opening.
void openPlayer(benchmark::State& state, bool cold)
{
    ScenarioBench bench;
    const VariantMap story = storyOf(40);
    auto reset = [&] {
        bench.close();
        if (!cold)
            return;
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ccbResources/TextBox/TextBox.plist");
        engine::TextureCache::getInstance()->removeUnusedTextures();
    };
    if (!bench.open(story)) {
        state.SkipWithError("the player did not open");
        return;
    }
    reset();
    for (auto _ : state) {
        TypewriterLayer* player = bench.open(story);
        if (!player || !player->getGlyph()) {
            state.SkipWithError("the player did not open with its cursor");
            return;
        }
        state.PauseTiming();
        reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = 40;
}

void BM_OpenPlayer40Lines(benchmark::State& state)
{
    openPlayer(state, false);
}
BENCHMARK(BM_OpenPlayer40Lines)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The first story's opening: its own sheet and pictures not loaded yet.
void BM_OpenPlayer40LinesCold(benchmark::State& state)
{
    openPlayer(state, true);
}
BENCHMARK(BM_OpenPlayer40LinesCold)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One timed frame of BM_TypingFrameThreeFiguresAndAStill, out of line so that instructions can
// be counted for the timed frames alone: valgrind --tool=callgrind
// --toggle-collect='*timedTypingFrame*' bench/benchmarks --benchmark_filter=TypingFrame.
__attribute__((noinline)) void timedTypingFrame()
{
    engine::Director::getInstance()->mainLoop(kFrame);
}

// One frame (the update and the offscreen draw) while a line types with three figures and a
// still on screen, once the still's flash has passed. When the line has been typed, the
// player is opened again, untimed.
void BM_TypingFrameThreeFiguresAndAStill(benchmark::State& state)
{
    ScenarioBench bench;
    const VariantMap script = threeFiguresAndAStill();
    auto* director = engine::Director::getInstance();
    auto start = [&] {
        bench.close();
        if (!bench.open(script))
            return false;
        for (int i = 0; i < 600 && !bench.typing(); ++i)
            director->mainLoop(kFrame);
        // The still's timeline over (it shows from 0.5 s, its flash ends at 1.2 s).
        for (int i = 0; i < 80; ++i)
            director->mainLoop(kFrame);
        Still::StillSprite* still = bench.player ? bench.player->getStill() : nullptr;
        return bench.typing() && still && still->getStillCount() > 0 && still->getParent() &&
               still->getParent()->isVisible();
    };
    if (!start()) {
        state.SkipWithError("the line did not start typing with its still");
        return;
    }
    for (auto _ : state) {
        timedTypingFrame();
        if (!bench.typing()) {
            state.PauseTiming();
            if (!start()) {
                state.SkipWithError("the line did not start typing again");
                return;
            }
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TypingFrameThreeFiguresAndAStill)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
