/*
 * Tests the ad view module from two sides: the event codes it sends to listeners through the
 * engine's dispatcher, and the views it keeps per spot together with what it logs about them.
 * Module and dispatcher are both shared state, so the fixture resets the one and removes listeners
 * from the other around each test.
 */
#include "PlatformBridges/NendModule.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class NendModuleTest : public ::testing::Test {
protected:
    void SetUp() override { NendModule::reset(); }
    void TearDown() override
    {
        // Listeners may capture locals of a test body that has already ended, so they must go
        // before anything dispatches again.
        dispatcher()->removeCustomEventListeners(NendModule::VIEW_EVENT);
        NendModule::reset();
    }
    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
};

TEST_F(NendModuleTest, ViewEventsCarryTheirCode)
{
    std::vector<int> codes;
    dispatcher()->addCustomEventListener(NendModule::VIEW_EVENT, [&codes](engine::EventCustom* event) {
        // The event carries a pointer to the code, so the value is copied out during the callback.
        codes.push_back(*static_cast<int*>(event->getUserData()));
        if (codes.back() == NendModule::CLICK_AD)
            dispatcher()->removeCustomEventListeners(NendModule::VIEW_EVENT);
    });
    for (int code : {NendModule::FINISH_LOAD_AD, NendModule::RECEIVE_AD, NendModule::FAIL_TO_RECEIVE_AD,
                     NendModule::CLICK_AD, NendModule::RECEIVE_AD})
        NendModule::dispatchViewEvent(code);
    // Five codes are sent but four arrive: the listener removes itself while handling CLICK_AD, so
    // the second RECEIVE_AD does not add another 1.
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 3})) << "a listener removed by the click hears no more";
}

TEST_F(NendModuleTest, ViewsPerSpotAndNoApiKeyInTheLog)
{
    const std::string key = "0123456789abcdef0123456789abcdef01234567";
    engine::LogCapture log;
    // Showing or hiding a spot that has no view must not create one.
    NendModule::showNADView("617384");
    NendModule::hideNADView("617384");
    EXPECT_EQ(NendModule::getView("617384"), nullptr);

    NendModule::createNADView(key, "617384", engine::Vec2(20, 800), true);
    NendModule::createNADViewBottom(key, "616348");
    NendModule::hideNADView("617384");
    // Hiding keeps the view and only clears its visible flag; the ASSERT protects the dereferences
    // that follow.
    ASSERT_NE(NendModule::getView("617384"), nullptr);
    EXPECT_FALSE(NendModule::getView("617384")->visible);
    EXPECT_TRUE(NendModule::getView("616348")->visible) << "each spot has a view of its own";
    NendModule::createNADView(key, "617384", engine::Vec2(1, 2), false);
    EXPECT_TRUE(NendModule::getView("617384")->visible) << "making a spot's view again replaces it";
    EXPECT_EQ(NendModule::getView("617384")->position, engine::Vec2(1, 2));
    // The capture began before the first call, so this covers the lines logged by all of them.
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find(key), std::string::npos) << line;
}

} // namespace
