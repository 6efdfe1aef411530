/*
 * Checks a button item that waits outside the window, slides in, and slides out again when its
 * button is tapped. The fixture adds a fresh item for each test; the tests choose a timeline, let
 * half a second pass and then look at the button's place, the timeline and the posted
 * notifications. The view type held by GameManager decides whether a tap counts.
 */
#include "GameItems/MainMovieBtnItem.h"
#include "GameItems/MainMovieBtnItemCreator.h"
#include "WidgetTest.h"

#include "engine/layout/AnimationManager.h"

namespace {

using MainMenu::MainMovieBtnItem;

class MainMovieBtnTest : public gametest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        item = MainMenu::MainMovieBtnItemCreator::createItem();
        ASSERT_NE(item, nullptr);
        // The item's origin lies 40 above the upper edge of the window, which is 1136 high.
        item->setPosition(0, 1136 + 40);
        layer->addChild(item);
    }
    engine::Node* movieButton() const { return item->getChildByName("movieButton"); }
    float buttonX() const { return movieButton()->convertToWorldSpace(engine::Vec2(0, 0)).x; }

    MainMovieBtnItem* item = nullptr;
};

TEST_F(MainMovieBtnTest, WaitsOutOfSightAndSlidesInAndOut)
{
    EXPECT_EQ(item->getTimeline(), MainMenu::MainMovieTimelineDefault);
    const engine::Rect window(0, 0, 640, 1136);
    // Builds the button's world box from two opposite corners; an overlap with the window, however
    // small, counts as visible.
    auto onScreen = [&] {
        engine::Node* b = movieButton();
        const engine::Vec2 a = b->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 c = b->convertToWorldSpace(engine::Vec2(b->getContentSize().width, b->getContentSize().height));
        return window.intersectsRect(engine::Rect(a.x, a.y, c.x - a.x, c.y - a.y));
    };
    EXPECT_FALSE(onScreen());
    item->setTimeLine(MainMenu::MainMovieTimelineIn);
    EXPECT_EQ(item->getTimeline(), MainMenu::MainMovieTimelineIn);
    frame(0.5f);
    EXPECT_TRUE(onScreen());
    EXPECT_GT(buttonX(), 0);
    item->setTimeLine(MainMenu::MainMovieTimelineOut);
    frame(0.5f);
    EXPECT_FALSE(onScreen());
    // 7 names no timeline of its own, so the default sequence runs.
    item->setTimeLine(static_cast<MainMenu::MainMovieTimeline>(7));
    EXPECT_EQ(item->getAnimationManager()->getRunningSequenceName(), "Default Timeline");
}

TEST_F(MainMovieBtnTest, ATapAsksForTheOfferOnceAndSlidesOut)
{
    gametest::PostRecorder posts({"simMainMovieDialog"});
    item->setTimeLine(MainMenu::MainMovieTimelineIn);
    frame(0.5f);
    tap(movieButton());
    EXPECT_EQ(posts.posts.size(), 1u);
    EXPECT_EQ(item->getTimeline(), MainMenu::MainMovieTimelineOut);
    EXPECT_EQ(item->getAnimationManager()->getRunningSequenceName(), "outMovieBtnTimeline");
}

TEST_F(MainMovieBtnTest, TheConversationIgnoresTheTap)
{
    gametest::PostRecorder posts({"simMainMovieDialog"});
    item->setTimeLine(MainMenu::MainMovieTimelineIn);
    frame(0.5f);
    // The view type changes after the slide in, so the button is in reach and the tap is refused
    // for the view alone. The timeline must stay at In, because a refused tap must not take the
    // button away.
    common::GameManager::getInstance()->setNowViewType(5);
    tap(movieButton());
    EXPECT_TRUE(posts.posts.empty());
    EXPECT_EQ(item->getTimeline(), MainMenu::MainMovieTimelineIn);
}

} // namespace
