/*
 * Starts the game and carries it through switches to the background and back. Launch makes sure a
 * view exists, records the window height, sets the design resolution and then runs the splash
 * scene. The two switch handlers mirror each other: one schedules message notifications and pauses
 * animation and music, the other undoes this, and both check the play flag before touching
 * notifications.
 */
#include "GameApplication.h"

#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/Sounds.h"
#include "PlatformBridges/ADFMovieReward.h"
#include "PlatformBridges/AdManager.h"
#include "PlatformBridges/AdSettings.h"
#include "PlatformBridges/Plavio.h"
#include "SplashScene.h"

#include "engine/app/GLView.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace {
constexpr float kDesignWidth = 640.0f;
constexpr float kDesignHeight = 1136.0f;
}

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() = default;

bool GameApplication::applicationDidFinishLaunching()
{
    auto* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (!view) {
        view = engine::GLView::create("My Game");
        director->setOpenGLView(view);
    }
    // Sound preloading hangs on this query: it begins in loadPlavioCallBack, not during launch
    // itself.
    Plavio::loadPlavio(&GameApplication::loadPlavioCallBack);
    Adfurikun::ADFMovieReward::initializeWithAppID(AdSettings::kVideoRewardAppId);

    const engine::Size winSize = director->getWinSize();
    engine::log("getWinSize:[%f]x[%f]", winSize.width, winSize.height);
    // This must stay ahead of setDesignResolutionSize, after which the window size is read afresh
    // in design units.
    common::DataManager::getInstance()->setDeviceDefaultHeight(winSize.height);

    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::FIXED_WIDTH);
    // The width is read again after the design size is set; when it then reports 640, the factor
    // is 640 / 640 = 1.
    director->setContentScaleFactor(kDesignWidth / director->getWinSize().width);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);

    director->runWithScene(SplashScene::scene());
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    auto* data = common::DataManager::getInstance();
    data->setBackgroundTime(static_cast<int>(engine::Clock::current().now()));
    if (data->getPlayFlag())
        common::GameManager::getInstance()->setLimeLocalNotification();
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::getInstance().pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground()
{
    engine::Director::getInstance()->startAnimation();
    if (common::DataManager::getInstance()->getPlayFlag()) {
        Ads::AdManager::showInterstitial("inters_return");
        // The pending notifications are cancelled before the talk data is brought up to date.
        auto* manager = common::GameManager::getInstance();
        manager->stopLimeLocalNotification();
        manager->updateOpenCharaLimeDateThread();
    }
    engine::AudioEngine::getInstance().resumeBackgroundMusic();
}

void GameApplication::loadPlavioCallBack(int)
{
    common::Sounds::preload();
}

void GameApplication::initAds(engine::Vec2, float, float)
{
}

engine::Application* startGameLibrary(void*, void*)
{
    // The static pointer keeps ownership until the process ends, so the host must not delete what
    // it receives.
    static std::unique_ptr<GameApplication> application;
    if (!application)
        application = std::make_unique<GameApplication>();
    return application.get();
}
