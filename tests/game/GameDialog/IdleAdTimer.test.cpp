/*
 * Runs the idle timer in simulated ten-second frames and checks when it puts the rectangle ad
 * frame over the scene. The count grows with each tick, a touch or the frame opening sets it to 0,
 * and reaching idleLimit() opens the frame. While the frame is up the timer stands still; when the
 * frame goes, by its close button or a tap on the ad, it calls the timer and counting resumes. Ad
 * settings and the ad module are static state, so the fixture clears both around each test.
 */
#include "Common/RectangleBase.h"
#include "DialogFixture.h"
#include "GameDialog/RectangleAdsDialog.h"
#include "GameDialog/RectangleAdsDialogCreator.h"
#include "PlatformBridges/AdManager.h"
#include "PlatformBridges/AdSettings.h"
#include "PlatformBridges/NendModule.h"
#include "PlatformBridges/Plavio.h"

#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using common::RectangleBase;
using Dialog::RectangleAdsDialog;

// The idle timer of a screen on stage, with the rectangle ad view loaded hidden.
class IdleAdTimerTest : public gametest::DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        Plavio::adSetting.clear();
        NendModule::reset();
        Ads::AdManager::loadRectangle();
        timer = RectangleBase::create();
        // The layer owns the timer; the fixture's field is a plain pointer to it.
        layer->addChild(timer);
    }
    void TearDown() override
    {
        Plavio::adSetting.clear();
        NendModule::reset();
        DialogFixture::TearDown();
    }
    static void configureIdleLimit(const std::string& seconds)
    {
        Plavio::adSetting.clear();
        // The seconds go in as a JSON string, not a number: "45" gives
        // {"4":[{"ad_network_id":"4","frequency":"45"}]}.
        Plavio::setJsonData(nlohmann::json::parse(R"({"4":[{"ad_network_id":"4","frequency":")" + seconds + R"("}]})"));
    }
    RectangleAdsDialog* frameOnScreen() const { return scene->getChildByName<RectangleAdsDialog*>("RectangleAdsDialog"); }
    static bool adShown()
    {
        const NendModule::View* view = NendModule::getView(AdSettings::kNendRectangleSpotId);
        // A null view counts as not shown.
        return view && view->visible;
    }
    // Ten-second ticks, each a frame of ten seconds.
    static void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            frame(10.0f);
    }

    RectangleBase* timer = nullptr;
};

TEST_F(IdleAdTimerTest, TheIdleLimitIsTheConfiguredSecondsWithinItsRange)
{
    // No setting, zero and a negative value all fall back to 60. Positive values are held between
    // 20 and 3600, so 5 becomes 20, 45 stays and 86400 becomes 3600.
    struct Case {
        const char* configured;
        int limit;
    } const cases[] = {{nullptr, 60}, {"0", 60}, {"-30", 60}, {"5", 20}, {"20", 20}, {"45", 45}, {"600", 600},
                       {"3600", 3600}, {"86400", 3600}};
    for (const Case& c : cases) {
        if (c.configured)
            configureIdleLimit(c.configured);
        else
            Plavio::adSetting.clear();
        EXPECT_EQ(RectangleBase::idleLimit(), c.limit) << (c.configured ? c.configured : "none");
    }
}

TEST_F(IdleAdTimerTest, WithoutATouchTheFrameOpensAtTheSixthTickOverTheRunningScene)
{
    ASSERT_TRUE(timer->isCounting());
    ticks(5);
    // Five ticks make 50, still under the default 60; the sixth reaches it.
    EXPECT_EQ(timer->getIdleCount(), 50);
    EXPECT_EQ(frameOnScreen(), nullptr);
    ticks(1);
    RectangleAdsDialog* frameDialog = frameOnScreen();
    ASSERT_NE(frameDialog, nullptr);
    EXPECT_EQ(frameDialog->getLocalZOrder(), RectangleAdsDialog::kZOrder);
    EXPECT_TRUE(adShown());
    ASSERT_NE(frameDialog->getFrame(), nullptr);
    EXPECT_FALSE(frameDialog->getFrame()->isVisible()) << "the ad module draws over the hidden frame";
    EXPECT_EQ(timer->getIdleCount(), 0);
    EXPECT_FALSE(timer->isCounting()) << "no tick while the frame is up";
    // Twelve ticks would be two full limits if the timer still ran.
    ticks(12);
    EXPECT_EQ(timer->getIdleCount(), 0);
}

TEST_F(IdleAdTimerTest, ATouchBetweenTicksStartsTheCountAgainAndStillReachesTheButtonBelow)
{
    auto* button = engine::ControlButton::create();
    int presses = 0;
    button->setContentSize(engine::Size(100, 100));
    button->setPosition(engine::Vec2(320, 568));
    button->addTargetWithActionForControlEvents(
        this, [&](engine::Ref*, unsigned) { ++presses; }, engine::Control::EventType::TOUCH_UP_INSIDE);
    layer->addChild(button, -1); // below the timer, as every screen's buttons are
    // The tap comes at 40. If it did not reset the count, the second of the following ticks would
    // already open the frame.
    ticks(4);
    tap(button);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(timer->getIdleCount(), 0);
    ticks(5);
    EXPECT_EQ(frameOnScreen(), nullptr);
    ticks(1);
    EXPECT_NE(frameOnScreen(), nullptr) << "the sixth tick after the touch";
}

TEST_F(IdleAdTimerTest, AShortConfiguredLimitStillWaitsTwentySeconds)
{
    configureIdleLimit("5");
    // The configured 5 is raised to 20, so one tick (10) is too early and the second opens the
    // frame.
    ticks(1);
    EXPECT_EQ(frameOnScreen(), nullptr);
    ticks(1);
    EXPECT_NE(frameOnScreen(), nullptr);
}

TEST_F(IdleAdTimerTest, WithAdsOffTheTimerTicksAndNeverOpensTheFrame)
{
    engine::KeyValueStore::getInstance().setBoolForKey("simItemAds", true);
    // This is 300 seconds, five times the default limit, and the timer must still be running after
    // it.
    ticks(30);
    EXPECT_EQ(frameOnScreen(), nullptr);
    EXPECT_TRUE(timer->isCounting());
}

TEST_F(IdleAdTimerTest, TheCloseButtonHidesTheAdAndTheCountStartsAgain)
{
    ticks(6);
    RectangleAdsDialog* frameDialog = frameOnScreen();
    ASSERT_NE(frameDialog, nullptr);
    audio->clearCalls();
    tap(find(frameDialog, "closeButton"));
    EXPECT_EQ(frameOnScreen(), nullptr);
    EXPECT_FALSE(adShown());
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/cancell.mp3"});
    EXPECT_TRUE(timer->isCounting());
    ticks(5);
    EXPECT_EQ(frameOnScreen(), nullptr);
    ticks(1);
    EXPECT_NE(frameOnScreen(), nullptr) << "counted again from 0";
}

TEST_F(IdleAdTimerTest, OnlyATapOnTheAdClosesTheFrameOnceAndSilently)
{
    ticks(6);
    ASSERT_NE(frameOnScreen(), nullptr);
    audio->clearCalls();
    engine::LogCapture log;
    for (int code : {0, 1, 2, 7})
        NendModule::dispatchViewEvent(code);
    EXPECT_NE(frameOnScreen(), nullptr);
    EXPECT_EQ(log.count("FINISH_LOAD_AD"), 1u);
    // count() matches part of a line, so the FAIL_TO_RECEIVE_AD entry is counted for RECEIVE_AD
    // too: 1 + 1 = 2.
    EXPECT_EQ(log.count("RECEIVE_AD"), 2u) << "RECEIVE_AD and FAIL_TO_RECEIVE_AD";
    EXPECT_EQ(log.count("FAIL_TO_RECEIVE_AD"), 1u);
    NendModule::dispatchViewEvent(NendModule::CLICK_AD);
    // By the second click the frame is gone, so this event must find no listener, neither logging
    // nor closing again.
    NendModule::dispatchViewEvent(NendModule::CLICK_AD);
    EXPECT_EQ(frameOnScreen(), nullptr);
    EXPECT_EQ(log.count("CLICK_AD"), 1u) << "the frame stopped listening when it went";
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(timer->isCounting());
}

TEST_F(IdleAdTimerTest, WhileTheFrameIsUpTouchesNeverReachTheScreenBelow)
{
    // The listener below claims each touch it gets, so one that got past the frame would be
    // counted here.
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    engine::EventDispatcher::getMain()->addEventListenerWithSceneGraphPriority(listener, layer);
    ticks(6);
    ASSERT_NE(frameOnScreen(), nullptr);
    tapAt(engine::Vec2(320, 200));
    tapAt(engine::Vec2(20, 20));
    EXPECT_EQ(below, 0);
}

TEST_F(IdleAdTimerTest, AFrameWithoutAHandlerLogsWhenItGoes)
{
    // Created directly and not by the timer, so no handler is set to be called when the frame
    // goes.
    RectangleAdsDialog* frameDialog = Dialog::RectangleAdsDialogCreator::createLayer();
    ASSERT_NE(frameDialog, nullptr);
    frameDialog->showRectangle();
    ASSERT_EQ(frameOnScreen(), frameDialog);
    engine::LogCapture log;
    tap(find(frameDialog, "closeButton"));
    EXPECT_EQ(frameOnScreen(), nullptr);
    EXPECT_EQ(log.count("RectangleAdsDialog:: non _handler"), 1u);
}

TEST_F(IdleAdTimerTest, TheFrameStillClosesWhenItsScreenGoesFirst)
{
    ticks(6);
    RectangleAdsDialog* frameDialog = frameOnScreen();
    ASSERT_NE(frameDialog, nullptr);
    // The timer's screen lets it go while the frame is up; the frame holds the timer until
    // its exit has called it.
    timer->removeFromParent();
    // The fixture's pointer is dropped because the timer may be freed once the frame lets go of
    // it.
    timer = nullptr;
    tap(find(frameDialog, "closeButton"));
    EXPECT_EQ(frameOnScreen(), nullptr);
    EXPECT_FALSE(adShown());
}

} // namespace
