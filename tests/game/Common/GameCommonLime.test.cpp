/*
 * Checks the conversation widgets that GameCommon makes and drives: answer footer, header with
 * meter and dim overlay, answer choice and video button. The create calls come first and build the
 * widgets; the driver calls then look up a widget and change it, and do nothing if it was not
 * made. Tests read the result from labels, positions, opacity and the name of the running
 * animation. Timed parts are stepped frame by frame, and the video offer is made repeatable by a
 * fixed random draw and settings written as JSON.
 */
#include "Common/DataManager.h"
#include "Common/GameCommon.h"
#include "GameItems/LimeItems/ChoiceAnswerItem.h"
#include "GameItems/LimeItems/MovieBtnItem.h"
#include "GameItems/LimeItems/ParameterItem.h"
#include "GameItems/LimeItems/TalkDetailFooter.h"
#include "GameItems/SubMenuHeaderItem.h"
#include "GameLayers/Lime/TalkDetailPhotoLayer.h"
#include "PlatformBridges/ADFMovieReward.h"
#include "PlatformBridges/AdSettings.h"
#include "PlatformBridges/Plavio.h"
#include "support/GameScreenFixture.h"
#include "support/GameTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using common::GameCommon;

// A conversation-like screen: the handlers the answer bar calls and the ending texts.
class TalkScreen : public GameCommon {
public:
    void back(engine::Ref*) { heard.push_back("back"); }
    void up(engine::Ref*) { heard.push_back("open"); }
    void down(engine::Ref*) { heard.push_back("close"); }
    void answer(engine::Ref*) { heard.push_back("answer"); }
    void ending(engine::Ref*) { heard.push_back("ending"); }
    // Reached at the end of the ending animation. It counts its calls, so a test can tell too
    // early, once and twice apart.
    void startLimeEndingText() { ++endingTexts; }
    std::vector<std::string> heard;
    int endingTexts = 0;
};

// The smallest scenario the footer can be filled from: LimeText holds questions by number, and
// question "1" holds three answers, each with its points and text.
engine::VariantMap scenario()
{
    auto answer = [](float point, const char* text) {
        return engine::VariantValue(engine::VariantMap{{"Point", engine::VariantValue(point)}, {"Text", engine::VariantValue(text)}});
    };
    engine::VariantMap q1{{"AnswerBad", answer(-3, "不要。")}, {"AnswerGood", answer(20, "好啊。")},
                          {"AnswerExcellent", answer(40, "太好了！")}};
    return {{"LimeText", engine::VariantValue(engine::VariantMap{{"1", engine::VariantValue(q1)}})}};
}

class GameCommonLimeTest : public gametest::GameScreenFixture<TalkScreen> {
protected:
    // The whole conversation set of widgets, as the conversation makes them.
    void build()
    {
        // createTalkDetailFooter has two forms. This one makes the footer and binds the handlers,
        // while the one taking a scenario fills a footer that already exists. The meter and the
        // overlay have no call of their own here; they come along as children of the header.
        screen->createLimeMovieBtn();
        screen->createTalkDetailFooter(178, screen, &TalkScreen::up, &TalkScreen::down, &TalkScreen::answer,
                                       &TalkScreen::ending);
        screen->createSubMenuHeaderLime(screen, &TalkScreen::back);
        screen->createChoiceAnswer();
    }
    // The conversation takes its frequency from the second entry. The first, which the home button
    // uses, is held at 0, so a mix-up of the two would show as a missing offer at 100 percent.
    void videoFrequency(int percent)
    {
        Plavio::adSetting.clear();
        Plavio::setJsonData(nlohmann::json::parse(R"({"5":[{"ad_network_id":"8","frequency":"0"},{"ad_network_id":"8","frequency":")" +
                                                  std::to_string(percent) + R"("}]})"));
    }
};

TEST_F(GameCommonLimeTest, TheWidgetsStandWhereTheConversationExpectsThem)
{
    build();
    SubMenu::SubMenuHeaderItem* header = screen->getSubMenuHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getView(), 5);

    engine::LayerColor* overlay = screen->getDimOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getParent(), header);
    // Fully transparent until the ending animation dims the screen, so the overlay can lie over
    // the whole window from the start.
    EXPECT_EQ(overlay->getOpacity(), 0);
    EXPECT_EQ(overlay->getContentSize(), engine::Size(640, 1136));
    // As a child of the header the overlay inherits the header's offset, so its own position has
    // to cancel that for it to start at the window's corner.
    EXPECT_EQ(overlay->convertToWorldSpace(engine::Vec2(0, 0)), engine::Vec2(0, 0)) << "it covers the window";

    Lime::ParameterItem* meter = screen->getParameter();
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->getParent(), header);
    EXPECT_EQ(meter->getPosition(), engine::Vec2(header->getContentSize().width, -30));

    ASSERT_NE(screen->getChoiceAnswer(), nullptr);
    EXPECT_EQ(screen->getChoiceAnswer()->getParent(), screen->getUiContainer());
    // Half the window height below the container's top left origin: 1136 / 2 = 568, which is the
    // vertical middle.
    EXPECT_EQ(screen->getChoiceAnswer()->getPosition(), engine::Vec2(0, -568));

    ASSERT_NE(screen->getTalkDetailFooter(), nullptr);
    EXPECT_EQ(screen->getTalkDetailFooter()->getParent(), screen);
    EXPECT_EQ(screen->getTalkDetailFooter()->getPosition(), engine::Vec2(0, 178));

    ASSERT_NE(screen->getLimeMovieBtn(), nullptr);
    EXPECT_EQ(screen->getLimeMovieBtn()->getParent(), screen);
    EXPECT_EQ(screen->getLimeMovieBtn()->getPosition(), engine::Vec2(0, 1136));
}

TEST_F(GameCommonLimeTest, TheDriversReachTheirWidgets)
{
    build();
    // Stored before createPercentage, which reads the character's value and shows it as 40%.
    common::DataManager::getInstance()->setCharaParam(1, 40.0f);
    screen->createTalkDetailFooter(scenario(), 1);
    screen->setAnserTalkDetailFooter(1);
    // Row 2 is the third row and carries the AnswerExcellent text, so the rows run from bad
    // through good to excellent.
    EXPECT_EQ(screen->getTalkDetailFooter()->getRowText(2)->getString(), "太好了！");

    screen->createPercentage(1);
    EXPECT_EQ(screen->getParameter()->getMeterNum()->getString(), "40%");
    screen->setTimelinePercentage(Lime::ParameterTimelineKeyAnser);
    EXPECT_EQ(screen->getParameter()->getAnimationManager()->getRunningSequenceName(), "KeyAnserTimeline");
    screen->setPercentage(40, 3);
    // The number climbs over time, so 2.5 s of frames are run to let it get from 40 to 40 + 3 = 43
    // before it is read.
    for (int i = 0; i < 25; ++i)
        frame(0.1f);
    EXPECT_EQ(screen->getParameter()->getMeterNum()->getString(), "43%");
    // Takes back the three points and returns to 40%, whereas defaultPercentage goes down to 0%.
    screen->resetPercentage();
    EXPECT_EQ(screen->getParameter()->getMeterNum()->getString(), "40%");
    screen->defaultPercentage();
    EXPECT_EQ(screen->getParameter()->getMeterNum()->getString(), "0%");

    screen->choiceSetTimeline(Lime::AnswerTimelineGood);
    EXPECT_EQ(screen->getChoiceAnswer()->getAnimationManager()->getRunningSequenceName(), "playAnswerGoodAnime");

    // The sheet is loaded first, so that its frames are in the cache when the photo layer is
    // built.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ccbResources/Common.plist");
    screen->viewPhoto(11);
    ASSERT_EQ(screen->getGameSubContainer()->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<Lime::TalkDetailPhotoLayer*>(screen->getGameSubContainer()->getChildren()[0]), nullptr);
}

TEST_F(GameCommonLimeTest, WithoutTheirWidgetsTheDriversDoNothing)
{
    // build() is left out on purpose here, so each driver meets a missing widget. The null checks
    // below also show that no driver makes one as a side effect.
    screen->createTalkDetailFooter(scenario(), 1);
    screen->setAnserTalkDetailFooter(1);
    screen->choiceSetTimeline(Lime::AnswerTimelineBad);
    screen->createPercentage(1);
    screen->setPercentage(1, 2);
    screen->resetPercentage();
    screen->setTimelinePercentage(Lime::ParameterTimelineChange);
    screen->defaultPercentage();
    screen->viewLimeMovieBtn(3);
    screen->outLimeMovieBtn();
    EXPECT_EQ(screen->getParameter(), nullptr);
    EXPECT_EQ(screen->getTalkDetailFooter(), nullptr);
    EXPECT_EQ(screen->getLimeMovieBtn(), nullptr);

    // The ending animation still lets the ending texts start after its 6.2 s.
    screen->startLimeParamAction(screen);
    // 61 frames of 0.1 s reach 6.1 s, just short of the end. The extra 0.15 s gives 6.25 s and
    // passes it, with room for rounding on both sides.
    for (int i = 0; i < 61; ++i)
        frame(0.1f);
    EXPECT_EQ(screen->endingTexts, 0);
    frame(0.15f);
    EXPECT_EQ(screen->endingTexts, 1);
}

// The ending animation sampled along its 6.2 s.
TEST_F(GameCommonLimeTest, TheEndingAnimationMovesTheMeterToTheMiddleAndBackBeforeTheTexts)
{
    build();
    Lime::ParameterItem* meter = screen->getParameter();
    engine::LayerColor* overlay = screen->getDimOverlay();
    const engine::Vec2 place(640, -30);
    // Works out to (380, -518). Like the meter's resting place, it is measured in the header's
    // coordinates.
    const engine::Vec2 middle((640 + 120) / 2.0f, -(1136 - 100) / 2.0f);
    screen->startLimeParamAction(screen);
    float now = 0;
    // Takes an absolute time since the start, not a duration, so calls must go upward. It runs
    // frames of 0.05 s as long as they do not pass t: until(0.45f) runs nine. The 1e-4 makes up
    // for the rounding that builds up in now, which could otherwise cost a frame.
    auto until = [&](float t) {
        while (now + 0.05f <= t + 1e-4f) {
            frame(0.05f);
            now += 0.05f;
        }
    };
    // The samples lie a little before or after each change rather than on it, so that a frame's
    // length of error does not decide the result.
    until(0.45f);
    EXPECT_EQ(overlay->getOpacity(), 0);
    until(1.55f);
    EXPECT_EQ(overlay->getOpacity(), 200);
    until(2.95f);
    EXPECT_EQ(meter->getPosition(), place);
    until(3.9f);
    EXPECT_NEAR(meter->getPositionX(), middle.x, 1e-3);
    EXPECT_NEAR(meter->getPositionY(), middle.y, 1e-3);
    EXPECT_EQ(meter->getAnimationManager()->getRunningSequenceName(), "KeyAnserMoveTimeline");
    until(4.8f);
    EXPECT_EQ(overlay->getOpacity(), 200);
    until(5.3f);
    EXPECT_NEAR(meter->getPositionX(), middle.x, 1e-3) << "it waits in the middle until 5.35 s";
    until(5.9f);
    EXPECT_EQ(overlay->getOpacity(), 0);
    until(6.15f);
    EXPECT_EQ(screen->endingTexts, 0);
    // Everything closes together just after 6.2 s: the texts start, the meter is back at its
    // resting place and the footer plays its ending.
    until(6.25f);
    EXPECT_EQ(screen->endingTexts, 1);
    EXPECT_EQ(meter->getPosition(), place);
    EXPECT_EQ(screen->getTalkDetailFooter()->getAnimationManager()->getRunningSequenceName(), "EndingTimeline");
    // Runs well past the end to catch a callback that would fire again.
    until(8.0f);
    EXPECT_EQ(screen->endingTexts, 1) << "once";
}

TEST_F(GameCommonLimeTest, TheVideoOfferFollowsItsFrequencyAndAReadyVideo)
{
    build();
    Lime::MovieBtnItem* button = screen->getLimeMovieBtn();
    // With the draw fixed at 50, a frequency of 60 offers the button and one of 50 does not, as
    // the draw must be strictly below it.
    engine::Random::setArc4Source([] { return 50u; });
    struct Case {
        const char* what;
        int percent;
        bool ready;
        bool offered;
    };
    const std::vector<Case> cases = {
        {"never", 0, true, false},          {"always", 100, true, true},       {"no video ready", 100, false, false},
        {"draw 50 under 60", 60, true, true}, {"draw 50 at 50", 50, true, false}, {"above the range", 300, true, true},
    };
    for (const Case& c : cases) {
        // The screen is the same for all cases, so the frequency has to be read afresh at every
        // viewLimeMovieBtn call and not stored when the button is made.
        videoFrequency(c.percent);
        Adfurikun::ADFMovieReward::setVideoReady(c.ready);
        // Puts the button back to its starting state, or an offer from the case before would still
        // count as one.
        button->setTimeLine(Lime::MovieTimelineDefault);
        screen->viewLimeMovieBtn(4);
        EXPECT_EQ(button->getTimeline() == Lime::MovieTimelineIn, c.offered) << c.what;
        if (c.offered) {
            EXPECT_EQ(button->getQuestionNo(), 4);
        }
    }
    // Relies on the last case having offered the button: it is in at this point, so it can go out.
    // Adding a case without an offer at the end of the list would break the next check.
    screen->outLimeMovieBtn();
    EXPECT_EQ(button->getTimeline(), Lime::MovieTimelineOut);
    button->setTimeLine(Lime::MovieTimelineDefault);
    screen->outLimeMovieBtn();
    EXPECT_EQ(button->getTimeline(), Lime::MovieTimelineDefault) << "a button that is not in stays";
}

} // namespace
