/*
 * Builds a conversation screen out of the widgets and compares it with named screenshots in four
 * states: plain, answer bar open, meter before an ending, and photo viewer. Each test starts the
 * game, calls build() and then drives the screen with script commands, taps or direct calls.
 * build() loads the sprite sheets, stores the character's values, creates the widgets and then
 * stacks the message blocks downwards. chara(), photo() and mine() take the y of the free space's
 * top edge and return the lower edge of their block, which is the next block's top.
 */
#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameCommon.h"
#include "GameItems/LimeItems/LineStyleText.h"
#include "GameItems/LimeItems/ParameterItem.h"
#include "GameItems/LimeItems/TalkDetailFooter.h"
#include "GameLayers/Lime/TalkDetailPhotoLayer.h"
#include "support/GameTestSupport.h"
#include "support/ScreenTest.h"
#include "ScriptRunner.h"

#include "engine/base/Random.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"

#include <string>

namespace {

// A stand-in conversation built from the widgets, laid out as the conversation lays its
// blocks: the character's icon, name, bubble and time; photos; the player's pink bubbles.
class TalkScreen : public common::GameCommon {
public:
    static TalkScreen* create() { return gametest::createNode<TalkScreen>(); }
    // An empty handler that stands in for the callbacks the footer and header ask for.
    void none(engine::Ref*) {}
    void startLimeEndingText() {}
};

class ConversationWidgetsScreenTest : public gametest::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        scene = engine::Scene::create();
        // The scene is handed over before the tests call startGame(), and build() later adds the
        // screen to it.
        startOnScene(scene.get());
    }

    void build()
    {
        auto* frames = engine::SpriteFrameCache::getInstance();
        // The sheets come first because the icons and photos below are looked up by frame name.
        for (const char* sheet : {"ccbResources/Common.plist", "ccbResources/Menu/Lime/LimeCommon.plist",
                                  "ccbResources/Menu/Lime/LimeTalk.plist", "ccbResources/Menu/Lime/LimeTalkPic.plist"})
            frames->addSpriteFramesWithFile(sheet);
        // Character 1 stands at 45.3 on question 1. The same id goes to the footer and the meter
        // below, and scenario() has its one question under the key "1".
        common::DataManager::getInstance()->setCharaParam(1, 45.3f);
        common::DataManager::getInstance()->setCharaQuestionNo(1, 1);

        screen = TalkScreen::create();
        ASSERT_NE(screen, nullptr);
        // The backdrop is optional: without the picture the build goes on. Its order of -1 puts it
        // behind the other children.
        if (auto* back = engine::Sprite::create("ccbResources/Menu/Lime/Back/lime_back_natsuki.png")) {
            back->setAnchorPoint(engine::Vec2(0, 0));
            screen->addChild(back, -1);
        }
        column = engine::Node::create();
        column->setPosition(0, 178);
        screen->addChild(column);
        scene->addChild(screen);

        // Each widget is created before it is set up: the header before its title changes, the
        // meter before its timeline is chosen.
        screen->createLimeMovieBtn();
        screen->createTalkDetailFooter(178, screen, &TalkScreen::none, &TalkScreen::none, &TalkScreen::none,
                                       &TalkScreen::none);
        screen->createSubMenuHeaderLime(screen, &TalkScreen::none);
        screen->createChoiceAnswer();
        screen->changeSubMenuHeader(5, "title_natsuki.png");
        screen->createTalkDetailFooter(scenario(), 1);
        // The fixed seed comes right before the answers are set, so whatever is drawn from this
        // generator then is the same on each run and the screenshot can be repeated.
        engine::Random::srand48(3);
        screen->setAnserTalkDetailFooter(1);
        screen->createPercentage(1);
        screen->setTimelinePercentage(Lime::ParameterTimelineDefault);

        // Blocks from the top of the column down (the column's top edge is y 858).
        float top = 840;
        top = chara(top, "●●●，今天放学后有空吗？");
        top = chara(top, "篮球部的练习结束得早，我们可以一起去夏日祭看烟花，听说今年的烟花特别大！");
        // Number 11 names the frame sam_11.png, and ThePhotoViewer opens the same number.
        top = photo(top, 11);
        top = mine(top, "好啊，我也想去看看！", true);
        top = chara(top, "太好了！");
    }

    // The shape is LimeText, then the question number, then three answers, each with its points
    // and its text.
    static engine::VariantMap scenario()
    {
        auto answer = [](float point, const char* text) {
            return engine::VariantValue(
                engine::VariantMap{{"Point", engine::VariantValue(point)}, {"Text", engine::VariantValue(text)}});
        };
        engine::VariantMap q1{{"AnswerBad", answer(-3, "今天不太想出门。")},
                              {"AnswerGood", answer(20, "好啊，几点见？")},
                              {"AnswerExcellent", answer(40, "当然！我要穿新衣服去！")}};
        return {{"LimeText", engine::VariantValue(engine::VariantMap{{"1", engine::VariantValue(q1)}})}};
    }

    // The anchor decides which corner of the text stands at the given point: (0, 1) hangs it from
    // its top left, (1, 0) stands it on its bottom right.
    engine::Label* small(const std::string& text, const engine::Vec2& at, const engine::Vec2& anchor)
    {
        engine::Label* label = common::CommFunc::createWithFont(text, "fonts/myFontCommon.fnt", 18);
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        label->setColor(engine::Color3B(74, 59, 82));
        return label;
    }
    float chara(float top, const std::string& text)
    {
        LineStyle::LineStyleText* bubble = LineStyle::LineStyleText::create(text, true);
        // The 70 extra units are split into 35 above and 35 below the bubble. A bubble 56 high
        // gives h = 126, so a block with its top at 840 is placed at 714, and 714 is returned.
        const float h = bubble->getLineContentSizeHeight() + 70;
        auto* block = engine::Node::create();
        block->setPosition(0, top - h);
        auto* icon = engine::Sprite::createWithSpriteFrameName("icon_natsuki.png");
        icon->setAnchorPoint(engine::Vec2(0, 1));
        icon->setScale(0.75f);
        // Local y counts up from the block's lower edge, so h is its top edge, and the icon hangs
        // from there.
        icon->setPosition(10, h - 20 + 20);
        block->addChild(icon);
        block->addChild(small("夏树", engine::Vec2(90, h - 20 + 10), engine::Vec2(0, 1)));
        bubble->setPosition(90, h - 45 + 10);
        block->addChild(bubble);
        // The bubble begins at x 90, so width + 100 leaves a gap of 10 to its right; the y is the
        // bubble's lower edge, h - 35 - height.
        block->addChild(small("18:05", engine::Vec2(bubble->getLineContentSizeWidth() + 100, h - bubble->getLineContentSizeHeight() - 35),
                              engine::Vec2(0, 0)));
        column->addChild(block);
        return top - h;
    }
    float photo(float top, int n)
    {
        auto* picture = engine::Sprite::createWithSpriteFrameName("sam_" + std::to_string(n) + ".png");
        // The same 35 above and below as for a text block, but measured on the picture.
        const float h = picture->getContentSize().height + 70;
        auto* block = engine::Node::create();
        block->setPosition(0, top - h);
        auto* icon = engine::Sprite::createWithSpriteFrameName("icon_natsuki.png");
        icon->setAnchorPoint(engine::Vec2(0, 1));
        icon->setScale(0.75f);
        icon->setPosition(10, h);
        block->addChild(icon);
        picture->setAnchorPoint(engine::Vec2(0, 1));
        picture->setPosition(90, h - 35);
        block->addChild(picture);
        column->addChild(block);
        return top - h;
    }
    float mine(float top, const std::string& text, bool read)
    {
        LineStyle::LineStyleText* bubble =
            LineStyle::LineStyleText::create(text, false, engine::Color3B::BLACK, engine::Color3B(253, 169, 198));
        const float h = bubble->getLineContentSizeHeight() + 50;
        auto* block = engine::Node::create();
        block->setPosition(0, top - h);
        // This bubble grows leftwards from its position, so 630 is its right edge.
        bubble->setPosition(630, h - 10);
        block->addChild(bubble);
        // Ten units left of the bubble's left edge: a bubble 111 wide gives 630 - 111 - 10 = 509.
        // Both small texts are anchored at their right side and so end there.
        const float left = 630 - bubble->getLineContentSizeWidth() - 10;
        block->addChild(small("18:07", engine::Vec2(left, 12), engine::Vec2(1, 0)));
        if (read)
            block->addChild(small("已读", engine::Vec2(left, 34), engine::Vec2(1, 0)));
        column->addChild(block);
        return top - h;
    }

    // The reference keeps the scene alive for the whole test; screen and column are plain pointers
    // to nodes below it.
    engine::RefPtr<engine::Scene> scene;
    TalkScreen* screen = nullptr;
    engine::Node* column = nullptr;
};

TEST_F(ConversationWidgetsScreenTest, BubblesPhotoAndMeter)
{
    ASSERT_TRUE(startGame());
    build();
    ASSERT_TRUE(run("run 1"));
    expectScreenshot("conversation_bubbles");
}

TEST_F(ConversationWidgetsScreenTest, TheOpenAnswerBarWithTheRevealItem)
{
    // The setting is stored before the game starts and the footer is built, so that it is already
    // there for whatever reads it on the way.
    engine::KeyValueStore::getInstance().setBoolForKey("simItemUseAllOpenChoice", true);
    ASSERT_TRUE(startGame());
    build();
    ASSERT_TRUE(run("run 1"));
    ASSERT_TRUE(tap("talkButton"));
    // The bar is given time after the tap before its open state and its picture are checked.
    ASSERT_TRUE(run("run 1"));
    ASSERT_TRUE(screen->getTalkDetailFooter()->isOpen());
    expectScreenshot("conversation_answer_bar");
}

TEST_F(ConversationWidgetsScreenTest, TheMeterCountsAndStandsInTheMiddleBeforeAnEnding)
{
    ASSERT_TRUE(startGame());
    build();
    ASSERT_TRUE(run("run 1"));
    screen->choiceSetTimeline(Lime::AnswerTimelineExcellent);
    screen->setTimelinePercentage(Lime::ParameterTimelineChange);
    // 45.3 is the value stored in build() and 40 the points of the excellent answer: 45.3 + 40 =
    // 85.3, which the meter shows as "85%".
    screen->setPercentage(45.3f, 40.0f);
    screen->startLimeParamAction(screen);
    // A longer run than in the other tests, so that the number has finished counting when it is
    // read.
    ASSERT_TRUE(run("run 4.4"));
    EXPECT_EQ(screen->getParameter()->getMeterNum()->getString(), "85%");
    expectScreenshot("conversation_meter_ending");
}

TEST_F(ConversationWidgetsScreenTest, ThePhotoViewer)
{
    ASSERT_TRUE(startGame());
    build();
    ASSERT_TRUE(run("run 1"));
    screen->viewPhoto(11);
    ASSERT_TRUE(run("run 1"));
    expectScreenshot("conversation_photo_viewer");
}

} // namespace
