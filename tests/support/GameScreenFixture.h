#pragma once

#include "PlatformBridges/ADFMovieReward.h"
#include "PlatformBridges/AdSettings.h"
#include "PlatformBridges/Plavio.h"
#include "support/GameTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace gametest {

// The fixture of tests of one screen base subclass on its own: a manual clock (1767225600,
// UTC+9), a store of its own, the repository's Resources, the recording audio engine, the
// rewarded videos initialised, and a `Screen` made with createNode on a running scene after
// one frame of 0 s. The end settles the workers and resets the director, the pool, the
// notifications, the caches, the videos, the ad settings and the random source. Main thread.
template <typename Screen>
class GameScreenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::AudioEngine::install(audio);
        auto* director = engine::Director::getInstance();
        director->reset();
        Adfurikun::ADFMovieReward::reset();
        Adfurikun::ADFMovieReward::initializeWithAppID(AdSettings::kVideoRewardAppId);
        scene = engine::Scene::create();
        screen = createNode<Screen>();
        scene->addChild(screen);
        director->runWithScene(scene);
        frame(0);
    }
    void TearDown() override
    {
        settle();
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance().clear();
        engine::NotificationCenter::getInstance().reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        Adfurikun::ADFMovieReward::reset();
        Plavio::adSetting.clear();
        engine::Random::setArc4Source(nullptr);
        engine::AudioEngine::install(nullptr);
    }

    void frame(float seconds) { engine::Director::getInstance()->mainLoop(seconds); }

    engine::ScopedManualClock clock{1767225600, 9 * 3600};
    ScopedStore store;
    ScopedResourceRoot resources{TEST_RESOURCES_DIR "/"};
    std::shared_ptr<engine::RecordingAudioEngine> audio = std::make_shared<engine::RecordingAudioEngine>();
    engine::Scene* scene = nullptr;
    Screen* screen = nullptr;
};

} // namespace gametest
