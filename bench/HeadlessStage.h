#pragma once

#include "support/GameTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/ui/ScrollView.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace benchsupport {

// The log is quiet while it lives; a base put before HeadlessStage keeps it quiet from before
// the stage is set up until after it is taken down.
struct QuietLog {
    QuietLog() { engine::Log::setEcho(false); }
    ~QuietLog() { engine::Log::setEcho(true); }
};

// What every benchmark's game stands on: a manual clock at `start` (UTC+9), a store of its
// own, the repository's Resources, the recording audio engine, and a reset director drawing
// into a 640 x 1136 offscreen surface (`renderer` is null when SDL gives none). The end waits
// for the workers, resets the director and empties the pool, the notifications and the
// caches. Main thread.
struct HeadlessStage {
    explicit HeadlessStage(std::int64_t start = 1767225600) : clock{start, 9 * 3600}
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        renderer = engine::SdlRenderer::createOffscreen(640, 1136, 640);
        engine::AudioEngine::install(audio);
        auto* director = engine::Director::getInstance();
        director->reset();
        director->setRenderer(renderer.get());
    }
    ~HeadlessStage()
    {
        engine::WorkerThreads::waitAll();
        auto* director = engine::Director::getInstance();
        director->reset();
        director->setRenderer(nullptr);
        engine::AutoreleasePool::getInstance().clear();
        engine::NotificationCenter::getInstance().reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::AudioEngine::install(nullptr);
    }
    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;

    engine::ScopedManualClock clock;
    gametest::ScopedStore store;
    gametest::ScopedResourceRoot resources{TEST_RESOURCES_DIR "/"};
    std::shared_ptr<engine::RecordingAudioEngine> audio = std::make_shared<engine::RecordingAudioEngine>();
    std::unique_ptr<engine::SdlRenderer> renderer;
};

// The timed loop of a list while it scrolls: each round moves the view 12 points on from its
// far end towards 0 (back to the far end once past 0) and runs one frame of 1/60 s.
inline void scrollEachRound(benchmark::State& state, engine::ScrollView* view)
{
    const float far = view->getMinContainerOffset().y;
    float y = far;
    auto* director = engine::Director::getInstance();
    for (auto _ : state) {
        y += 12.0f;
        if (y > 0)
            y = far;
        view->setContentOffset(engine::Vec2(0, y));
        director->mainLoop(1.0f / 60.0f);
    }
}

} // namespace benchsupport
