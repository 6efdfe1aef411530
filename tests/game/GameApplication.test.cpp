/*
 * Drives the application object through launch, background and foreground, and checks the effects
 * on recorders standing in for Java and audio, on the log and on the shared managers. The fixture
 * installs the recorders before each test and takes them out again. Tests that come back from the
 * background first store play data and a play flag, launch, and let queued work settle. The
 * parameterised test at the end repeats the return for several view types and checks the order of
 * its steps from inside a notification callback.
 */
#include "GameApplication.h"

#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "PlatformBridges/AdManager.h"
#include "PlatformBridges/NendInterstitialModule.h"
#include "support/GameTestSupport.h"

#include "engine/app/GLView.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "SplashScene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

// Gives each test a fresh application with a manual clock, its own store, and recorders for Java
// calls and audio.
class GameApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        engine::AudioEngine::install(audio);
        // The signatures have to fit the Java methods: showing takes a string and two ints,
        // cancelling takes one int, and both return nothing.
        for (const char* name : {"showLocalNotification", "cancelLocalNotification"})
            java.record(GameSettings::kMainActivityClass, name,
                        std::string(name) == "showLocalNotification" ? "(Ljava/lang/String;II)V" : "(I)V");
    }
    void TearDown() override
    {
        // Queued work is settled while the recorder is still installed. Only then is the director
        // reset and the audio engine taken out.
        gametest::settle();
        engine::Director::getInstance()->reset();
        engine::AudioEngine::install(nullptr);
        engine::AutoreleasePool::getInstance().clear();
    }

    // Matches by method name alone; arguments and class are not looked at.
    int count(const char* method) const
    {
        int n = 0;
        for (const auto& c : java.calls())
            n += c.name == method;
        return n;
    }

    engine::ScopedManualClock clock{1767225600, 9 * 3600};
    gametest::ScopedStore store;
    gametest::ScopedResourceRoot root{TEST_RESOURCES_DIR};
    gametest::JavaRecorder java;
    // Shared, because the test goes on reading the calls from the same object that it installs as
    // the audio engine.
    std::shared_ptr<engine::RecordingAudioEngine> audio = std::make_shared<engine::RecordingAudioEngine>();
    // Declared last, so it is constructed after the clock, store and recorders and destroyed
    // before them.
    GameApplication app;
};

} // namespace

TEST_F(GameApplicationTest, LaunchSetsTheViewTheDesignAndTheFirstScene)
{
    // Capturing starts before the launch, since the size line is written during it.
    engine::LogCapture log;
    auto* director = engine::Director::getInstance();
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "My Game");
    EXPECT_TRUE(log.contains("getWinSize:[640.000000]x[1136.000000]"));
    EXPECT_FLOAT_EQ(common::DataManager::getInstance()->getDeviceDefaultHeight(), 1136.0f);
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 1.0f);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    // One pass of the main loop comes before the look at the running scene. The splash is then
    // found as the single child of that scene, not as the scene itself.
    director->mainLoop(0);
    ASSERT_NE(director->getRunningScene(), nullptr);
    ASSERT_EQ(director->getRunningScene()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<SplashScene*>(director->getRunningScene()->getChildren()[0]), nullptr);
}

// A plain TEST without the fixture, so neither the manual clock nor the recorders are in place.
// The second call must return the pointer the first one gave.
TEST(GameApplicationStart, TheStartEntryMakesOneApplication)
{
    engine::Application* first = startGameLibrary(nullptr, nullptr);
    ASSERT_NE(dynamic_cast<GameApplication*>(first), nullptr);
    EXPECT_EQ(startGameLibrary(nullptr, nullptr), first);
}

TEST_F(GameApplicationTest, LaunchKeepsAViewTheHostMadeAndScalesFromItsWidth)
{
    engine::LogCapture log;
    auto* director = engine::Director::getInstance();
    // Set before the launch, which must then keep it: the name stays "host" instead of becoming
    // "My Game". The frame is 1080 wide and the design 640, so one design unit covers 1080 / 640 =
    // 1.6875 frame pixels, while the stored device height remains the frame's 1920.
    director->setOpenGLView(engine::GLView::createWithRect("host", engine::Rect(0, 0, 1080, 1920)));
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    // The video network is ready before the size is read, and the size is the frame's.
    const auto lines = log.lines();
    const auto video = std::find(lines.begin(), lines.end(), "[video] rewarded videos initialised");
    const auto size = std::find(lines.begin(), lines.end(), "getWinSize:[1080.000000]x[1920.000000]");
    // Positions in the log stand for order in time. If the video line were absent, its iterator
    // would be end(), which is not less than size, so the comparison below would fail as well.
    ASSERT_NE(size, lines.end());
    EXPECT_LT(video, size);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "host");
    EXPECT_FLOAT_EQ(common::DataManager::getInstance()->getDeviceDefaultHeight(), 1920.0f);
    EXPECT_FLOAT_EQ(director->getWinSize().width, 640.0f);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 1.0f);
}

TEST_F(GameApplicationTest, BackgroundBeforeTheFirstRunDataSchedulesNothing)
{
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    // Drops the calls made by the launch, so that the list can be compared as a whole after the
    // pause.
    audio->clearCalls();
    app.applicationDidEnterBackground();
    EXPECT_EQ(common::DataManager::getInstance()->getBackgroundTime(), 1767225600);
    EXPECT_EQ(count("showLocalNotification"), 0);
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(audio->calls(), std::vector<std::string>{"pauseBackgroundMusic"});

    app.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(count("cancelLocalNotification"), 0);
    // The earlier pause is still in the list, so the last entry alone is compared.
    EXPECT_EQ(audio->calls().back(), "resumeBackgroundMusic");
}

TEST_F(GameApplicationTest, BackgroundWithAGameInProgressSchedulesAndForegroundCancels)
{
    auto* data = common::DataManager::getInstance();
    // Play data and play flag are set before the launch; the test above leaves them out and gets
    // no notification at all.
    data->setPlayData();
    data->setPlayFlag();
    data->setEnableLimePush(false);
    ASSERT_TRUE(app.applicationDidFinishLaunching());

    app.applicationDidEnterBackground();
    // Settled before counting, so that work queued by the application has run.
    gametest::settle();
    EXPECT_EQ(count("showLocalNotification"), 1); // the 21:00 reminder only: messenger notifications off
    app.applicationWillEnterForeground();
    gametest::settle();
    // A lower bound: the test requires that cancelling happens, not how many ids are cancelled one
    // by one.
    EXPECT_GE(count("cancelLocalNotification"), 1);
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
}

TEST_F(GameApplicationTest, TheFailedAdQueryStillPreloadsTheSounds)
{
    ASSERT_TRUE(app.applicationDidFinishLaunching()); // the service address cannot resolve here
    gametest::settle();
    const auto& calls = audio->calls();
    // Each sound is searched for on its own, so other preloads and their order do not matter.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "preloadBackgroundMusic Sounds/game.mp3"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "preloadEffect Sounds/button00.mp3"), calls.end());
}

TEST_F(GameApplicationTest, ComingBackOnTheSettingsScreenShowsTheAdAndCancelsButNoLoadingPopup)
{
    auto* data = common::DataManager::getInstance();
    data->setPlayData();
    data->setPlayFlag();
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    gametest::settle();
    // Set once the launch has settled, right before the trip to the background, so the return sees
    // this view type.
    common::GameManager::getInstance()->setNowViewType(8);
    int loadingShown = 0;
    // The callback refers to a local counter, so the observer has to be removed before the test
    // ends.
    engine::NotificationCenter::getInstance().addObserver(this, "SimShowLoading", [&](engine::Ref*) { ++loadingShown; });
    engine::Random::setArc4Source([] { return 3u; }); // below every interstitial frequency
    // Reset before loading, so the show count read later starts from this test's own interstitial.
    NendInterstitialModule::reset();
    Ads::AdManager::loadInterstitial(); // as the loading scene does

    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    gametest::settle();
    EXPECT_EQ(NendInterstitialModule::getShowCount(), 1);
    EXPECT_GE(count("cancelLocalNotification"), 1);
    EXPECT_EQ(loadingShown, 0);

    // The random source is shared by the whole process; null takes out the fixed value so that
    // later tests do not draw it.
    engine::Random::setArc4Source(nullptr);
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

namespace {

// One way of coming back: the view type to set, then whether SimShowLoading and SimMenuHeaderItem
// are expected.
struct Return {
    int view;
    bool loading;
    bool header;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Return. Without it a failure would print the raw bytes of the struct.
void PrintTo(const Return& r, std::ostream* os)
{
    *os << "view " << r.view;
}

// The fixture already derives from Test, so the parameter comes in through WithParamInterface and
// not through a second Test base.
class GameApplicationReturnTest : public GameApplicationTest, public ::testing::WithParamInterface<Return> {};

} // namespace

TEST_P(GameApplicationReturnTest, ComingBackAsksForTheAdThenCancelsThenCatchesUpThenResumesTheMusic)
{
    auto* data = common::DataManager::getInstance();
    data->setPlayData();
    data->setPlayFlag();
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    gametest::settle();
    common::GameManager::getInstance()->setNowViewType(GetParam().view);
    engine::Random::setArc4Source([] { return 3u; }); // below every interstitial frequency
    NendInterstitialModule::reset();
    Ads::AdManager::loadInterstitial();
    app.applicationDidEnterBackground();
    gametest::settle();
    // Both recorders are emptied after the background step, so everything counted from here on
    // belongs to the return.
    java.clear();
    audio->clearCalls();

    // What each step had done when a screen was told to catch up.
    struct Seen {
        // -1 cannot be a real count, which keeps an unset field apart from "nothing happened yet".
        int ads = -1;
        int cancels = -1;
        std::size_t audioCalls = 0;
    };
    std::vector<Seen> loading;
    int headers = 0;
    auto& nc = engine::NotificationCenter::getInstance();
    // The order is proved by taking the counts inside the callback. For view 1 the snapshot must
    // read one ad, at least one cancel and zero audio calls; the single resume is seen only after
    // the whole call has returned.
    nc.addObserver(this, "SimShowLoading", [&](engine::Ref*) {
        loading.push_back({NendInterstitialModule::getShowCount(), count("cancelLocalNotification"), audio->calls().size()});
    });
    nc.addObserver(this, "SimMenuHeaderItem", [&](engine::Ref*) { ++headers; });

    // Nothing is settled before the checks, so all these steps must happen within this call and
    // not in work queued for later.
    app.applicationWillEnterForeground();
    EXPECT_EQ(NendInterstitialModule::getShowCount(), 1);
    EXPECT_EQ(headers, GetParam().header ? 1 : 0);
    // An assertion and not an expectation, because loading[0] is read next.
    ASSERT_EQ(loading.size(), GetParam().loading ? 1u : 0u);
    if (GetParam().loading) {
        EXPECT_EQ(loading[0].ads, 1);
        EXPECT_GE(loading[0].cancels, 1) << "notifications are cancelled before the catch-up";
        EXPECT_EQ(loading[0].audioCalls, 0u) << "the music resumes last";
    }
    EXPECT_EQ(audio->calls(), std::vector<std::string>{"resumeBackgroundMusic"});

    engine::Random::setArc4Source(nullptr);
    nc.removeAllObservers(this);
}

// The view number makes the test name, for example "View5", so a view may appear only once in this
// list.
INSTANTIATE_TEST_SUITE_P(Screens, GameApplicationReturnTest,
                         ::testing::Values(Return{1, true, true}, Return{5, true, false}, Return{7, true, false},
                                           Return{8, false, false}),
                         [](const auto& info) { return "View" + std::to_string(info.param.view); });
