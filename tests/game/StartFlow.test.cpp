/*
 * Runs the game from its launch to the home screen, one frame of 1/60 s at a time, and checks what
 * each screen did on the way. Control passes from the splash to the loading scene and its worker,
 * then through a fade to the home scene; run and runUntil drive it. Results are read from the
 * running scene, the data singletons, the captured log and the recorded Java calls. Those
 * singletons and the engine caches outlive a test, so SetUp and TearDown reset shared state around
 * each one. Stored data must be in place before launch to steer the start.
 */
#include "GameApplication.h"
#include "Loading.h"
#include "MainGame.h"
#include "SplashScene.h"

#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "Common/LoadingPopup.h"
#include "PlatformBridges/ADFMovieReward.h"
#include "support/GameTestSupport.h"
#include "support/engine/StoreFileLock.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kStart = 1767225600; // 2026-01-01 09:00 local (UTC+9)
// Has to equal the key the manager schedules under. With another key tickScheduled would be false
// throughout, and the check for an unscheduled tick would pass without proving anything.
constexpr const char* kTickKey = "GameManager::__updateSchedule";

// The game from its start entry on, frame by frame on the manual clock, as the host runs it.
class StartFlowTest : public ::testing::Test {
protected:
    // The Java methods are registered before the launch so that calls made during the start are
    // recorded too. The fixed seed makes draws from engine::Random repeat from run to run.
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        engine::AudioEngine::install(audio);
        Adfurikun::ADFMovieReward::reset();
        java.record(GameSettings::kMainActivityClass, "showLocalNotification", "(Ljava/lang/String;II)V");
        java.record(GameSettings::kMainActivityClass, "cancelLocalNotification", "(I)V");
        engine::Random::srand48(7);
    }
    // Runs while the fixture's members still exist, so work in flight can settle against the live
    // clock, store and recorder. The manager's schedule is stopped before the director is reset,
    // and the caches are emptied after it.
    void TearDown() override
    {
        gametest::settle();
        auto* manager = common::GameManager::getInstance();
        manager->stopScheduleUpdate();
        manager->resetAllActionList();
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance().clear();
        engine::NotificationCenter::getInstance().reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        Adfurikun::ADFMovieReward::reset();
        engine::AudioEngine::install(nullptr);
    }

    // One frame of 1/60 s after the workers of the frame before have ended; the clock moves
    // in whole seconds as the frames add up.
    void frame()
    {
        // Waiting here makes a worker's result available at a fixed frame, whatever the speed of
        // the machine.
        engine::WorkerThreads::waitAll();
        engine::Director::getInstance()->mainLoop(kFrame);
        elapsed += kFrame;
        // Hands over whole seconds only. As a float, 1/60 is slightly above the true value, so 60
        // frames add up to just over 1.0 and the clock moves on the 60th.
        while (elapsed - clocked >= 1.0) {
            clock->advance(1);
            clocked += 1.0;
        }
    }
    void run(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses
        // none: 1.9 s gives 114 frames.
        for (int i = static_cast<int>(seconds * 60.0 + 0.5); i > 0; --i)
            frame();
    }
    // Frames until `done` holds; false after `seconds`.
    bool runUntil(const std::function<bool()>& done, double seconds)
    {
        // Tests the condition before each frame, so one that already holds costs no frame; the
        // check after the loop covers the last frame run.
        for (int i = static_cast<int>(seconds * 60.0); i > 0; --i) {
            if (done())
                return true;
            frame();
        }
        return done();
    }

    // The running scene's first child as a T, or null when there is no scene, no child or a child
    // of another type. Tests use non-null to mean that this screen is up.
    template <typename T>
    T* shown() const
    {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<T*>(scene->getChildren()[0]);
    }
    bool transitionRunning() const
    {
        return dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
    }
    bool tickScheduled() const
    {
        return engine::Scheduler::getMain()->isScheduled(kTickKey, common::GameManager::getInstance());
    }

    // Returns void because the ASSERT macros need it. A failed one leaves only this helper, not
    // the test that called it.
    void launch()
    {
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        frame();
        ASSERT_NE(shown<SplashScene>(), nullptr);
    }
    // From the launch to the home screen, its fade done.
    void startToHome()
    {
        launch();
        ASSERT_TRUE(runUntil([this] { return shown<MainGame>() != nullptr; }, 8.0));
    }

    struct Notice {
        std::string text;
        int seconds;
        int id;
    };
    // Reads the arguments in the order of the registered signature: string, int, int.
    std::vector<Notice> notices() const
    {
        std::vector<Notice> out;
        for (const auto& call : java.calls())
            if (call.name == "showLocalNotification")
                out.push_back({std::get<std::string>(call.args[0]), std::get<int>(call.args[1]),
                               std::get<int>(call.args[2])});
        return out;
    }
    int calls(const std::string& name) const
    {
        int n = 0;
        for (const auto& call : java.calls())
            n += call.name == name;
        return n;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    // Members are built in this order and destroyed in reverse, so the clock, store, resources and
    // recorder exist before the app and outlast it.
    engine::ScopedManualClock clock{kStart, 9 * 3600};
    gametest::ScopedStore store;
    gametest::ScopedResourceRoot resources{TEST_RESOURCES_DIR "/"};
    gametest::JavaRecorder java;
    std::shared_ptr<engine::RecordingAudioEngine> audio = std::make_shared<engine::RecordingAudioEngine>();
    GameApplication app;
    // Seconds of frames run, and the whole seconds of them already given to the clock; after a
    // frame they differ by less than 1. Direct clock->advance calls are not counted here.
    double elapsed = 0;
    double clocked = 0;
};

TEST_F(StartFlowTest, TheFirstStartMakesTheDataUnderTheRedNoticeAndFadesToHome)
{
    launch();
    // With the launch's own frame this makes 115 frames, 5 short of 2 seconds. The wait below
    // allows 18 more, so the change has to come between about 1.9 and 2.2 s.
    run(1.9);
    EXPECT_NE(shown<SplashScene>(), nullptr) << "the splash lasts 2 seconds";
    ASSERT_TRUE(runUntil([this] { return shown<Loading>() != nullptr; }, 0.3));

    // The worker's first step shows the notice on the main thread; the data follows.
    Loading* loading = shown<Loading>();
    ASSERT_TRUE(runUntil([loading] { return loading->getNotice() && loading->getNotice()->isVisible(); }, 0.2));
    ASSERT_NE(shown<Loading>(), nullptr);
    EXPECT_EQ(loading->getNotice()->getString(),
              "初回起動時やアプリアップデート後の起動時は\n  ローディングに時間がかかる場合があります");
    EXPECT_EQ(loading->getNotice()->getColor(), engine::Color3B(255, 0, 0));
    auto* data = common::DataManager::getInstance();
    EXPECT_TRUE(data->getPlayFlag());
    EXPECT_TRUE(data->isEnableLimePush());
    EXPECT_EQ(data->isBgmEnable(), 2);
    EXPECT_EQ(data->isSeEnable(), 4);
    EXPECT_EQ(data->isVoiceEnable(), 4);
    // The comparison is itself the expected value: id 3 must be open, id 4 must not.
    for (int id = 1; id <= 8; ++id)
        EXPECT_EQ(data->getOpenChara(id), id <= 3) << id;
    EXPECT_FALSE(data->getTutorialFlag());
    EXPECT_FALSE(tickScheduled()) << "the loading scene does not start the schedule on a first start";

    // The background is loaded: the ads load (interstitial, bottom banner, rectangle), the six
    // sheets are added, then the home screen fades in over 1.5 seconds.
    engine::LogCapture log;
    ASSERT_TRUE(runUntil([this] { return transitionRunning(); }, 0.5));
    const std::vector<std::string> lines = log.lines();
    // Gives the index of the first matching line, or lines.size() when none matches. The chain of
    // comparisons below therefore proves both the order and that all three lines exist: a missing
    // one would have the index lines.size() and fail.
    const auto firstWith = [&lines](const char* text) {
        return std::find_if(lines.begin(), lines.end(),
                            [text](const std::string& l) { return l.find(text) != std::string::npos; }) - lines.begin();
    };
    const long interstitial = firstWith("[nend] interstitial");
    const long banner = firstWith("at the bottom of the screen, shown");
    const long rectangle = firstWith("at (20.0, 800.0), shown");
    EXPECT_LT(interstitial, banner);
    EXPECT_LT(banner, rectangle);
    EXPECT_LT(rectangle, static_cast<long>(lines.size()));
    for (const char* sheet : {"ccbResources/Common.plist", "ccbResources/GameTop/GameTop.plist",
                              "ccbResources/Menu/Lime/LimeCommon.plist", "ccbResources/Menu/Lime/LimeTalk.plist",
                              "ccbResources/Menu/Lime/LimeTalkPic.plist", "ccbResources/RectangleAds.plist"})
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet)) << sheet;
    // 84 of the fade's 90 frames; the next wait allows 12 more, which bounds its end on both
    // sides.
    run(1.4);
    EXPECT_TRUE(transitionRunning());
    ASSERT_TRUE(runUntil([this] { return shown<MainGame>() != nullptr; }, 0.2));
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(Loading::kBackground), nullptr);
    EXPECT_EQ(common::GameManager::getInstance()->getNowViewType(), 1);

    // The first entry starts the message schedule.
    run(0.1);
    EXPECT_TRUE(tickScheduled());
}

TEST_F(StartFlowTest, AFirstStartWhoseNewGameCannotBeStoredLeavesTheNewGameFlagUnset)
{
    engine::LogCapture log;
    {
        // Held from before the launch until the fade starts, so writes of the new game meet a
        // locked file. The block ends before the flags are read, and reaching the fade shows that
        // the failure does not stop the start.
        enginetest::StoreFileLock lock(engine::KeyValueStore::getInstance());
        ASSERT_TRUE(lock.held());
        launch();
        ASSERT_TRUE(runUntil([this] { return shown<Loading>() != nullptr; }, 2.5));
        ASSERT_TRUE(runUntil([this] { return transitionRunning(); }, 1.0));
    }
    EXPECT_TRUE(log.contains("Loading: the new game could not be stored; it is made at the next start"));
    auto* data = common::DataManager::getInstance();
    EXPECT_FALSE(data->getPlayFlag());
    EXPECT_FALSE(data->getOpenChara(1));
}

TEST_F(StartFlowTest, ALaterStartBringsTheScheduleUpToDateBeforeHomeAndAsksForTheStartAd)
{
    auto* data = common::DataManager::getInstance();
    // Stands in for an earlier session: with the play flag stored before launch, the start takes
    // the path without the notice. The clock then moves one day on.
    data->setPlayData();
    data->setPlayFlag();
    data->setTutorialFlag();
    clock->advance(24 * 3600);

    engine::LogCapture log;
    launch();
    ASSERT_TRUE(runUntil([this] { return shown<Loading>() != nullptr; }, 2.2));
    EXPECT_TRUE(tickScheduled()) << "the schedule runs before the background is loaded";
    EXPECT_FALSE(shown<Loading>()->getNotice()->isVisible());

    ASSERT_TRUE(runUntil([this] { return shown<MainGame>() != nullptr; }, 3.0));
    EXPECT_FALSE(log.contains("AdManager::getFrequency:inters_start"));
    // The log has been captured since before the launch, so an early request would show. Absent
    // after 54 frames and present after 66, the request falls about one second after home appears.
    run(0.9);
    EXPECT_FALSE(log.contains("AdManager::getFrequency:inters_start"));
    run(0.2);
    EXPECT_TRUE(log.contains("AdManager::getFrequency:inters_start"));
}

TEST_F(StartFlowTest, BackgroundAndForegroundOnHomeSendTheNotificationsAndShowTheLoadingPopup)
{
    startToHome();
    auto* data = common::DataManager::getInstance();
    data->setTutorialFlag();
    // No frame runs between this reading and the move to the background, so the clock stands still
    // and the notice is due in exactly 600 seconds.
    const std::int64_t now = engine::Clock::current().now();
    const int q = data->getCharaQuestionNo(1);
    data->setCharaQuestionPushTime(1, q + 1, static_cast<int>(now + 600));
    // Drops the calls made during the start, leaving only those caused by the background and
    // foreground events.
    java.clear();

    app.applicationDidEnterBackground();
    const std::vector<Notice> sent = notices();
    ASSERT_EQ(sent.size(), 2u);
    // The reminder at 21:00 local with one of the open characters' texts, then character 1.
    const std::vector<std::string> reminders = {"！今天也要元气满满哦！——夏树", "……喂，，今天不上线吗？——陆",
                                                "……今天的面包，给你留了一个哦。——悠"};
    EXPECT_EQ(sent[0].id, 100);
    // Home is reached at 09:00 plus the clocked seconds, so 21:00 is 43200 minus those seconds
    // away; with 4 clocked, 43196.
    EXPECT_EQ(sent[0].seconds, 21 * 3600 - 9 * 3600 - static_cast<int>(clocked));
    EXPECT_NE(std::find(reminders.begin(), reminders.end(), sent[0].text), reminders.end()) << sent[0].text;
    EXPECT_EQ(sent[1].text, "有新信息。");
    EXPECT_EQ(sent[1].seconds, 600);
    EXPECT_EQ(sent[1].id, 1);
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());

    engine::LogCapture log;
    clock->advance(60);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(log.contains("AdManager::getFrequency:inters_return"));
    EXPECT_GE(calls("cancelLocalNotification"), 4); // the reminder and each open character
    MainGame* home = shown<MainGame>();
    ASSERT_NE(home, nullptr);
    int popups = 0;
    for (engine::Node* child : home->getDialogContainer()->getChildren())
        popups += dynamic_cast<common::LoadingPopup*>(child) != nullptr;
    EXPECT_EQ(popups, 1);
    // The next tick of the schedule closes it.
    run(5.1);
    popups = 0;
    for (engine::Node* child : home->getDialogContainer()->getChildren())
        popups += dynamic_cast<common::LoadingPopup*>(child) != nullptr;
    EXPECT_EQ(popups, 0);
}

TEST_F(StartFlowTest, TwoQuickRequestsReplaceTheHomeSceneOnce)
{
    startToHome();
    MainGame* first = shown<MainGame>();
    engine::LogCapture log;
    // No frame runs between the two requests, so the second arrives while the first is still
    // pending.
    first->replaceMainGameScene();
    first->replaceMainGameScene();
    EXPECT_TRUE(log.contains("replaceMainGameScene refused"));
    // From here the old home is only compared by address, not used, since the replacement may have
    // freed it.
    ASSERT_TRUE(runUntil([this, first] { return shown<MainGame>() && shown<MainGame>() != first; }, 1.0));

    // The screen now shown is the one that hears the videos: the engine pauses and resumes.
    Adfurikun::ADFMovieReward::setEndsAtOnce(false);
    // The video stays open until endVideo, which leaves room to check the pause in between.
    Adfurikun::ADFMovieReward::play(Adfurikun::ADFMovieReward::getAppId().c_str());
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    Adfurikun::ADFMovieReward::endVideo(Adfurikun::ADFMovieReward::Outcome::Closed);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
}

} // namespace
