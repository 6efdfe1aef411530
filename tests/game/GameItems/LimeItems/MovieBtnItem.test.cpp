/*
 * Drives a button item through its In and Out timelines and checks what a tap on its button posts.
 * The fixture puts a fresh item on the layer for each test; the tests set a timeline, let frames
 * pass so that the button moves, then read the timeline, the question number or the button's place
 * on the screen. A tap needs the slide in to have run first.
 */
#include "GameItems/LimeItems/MovieBtnItem.h"
#include "GameItems/LimeItems/MovieBtnItemCreator.h"
#include "game/GameItems/WidgetTest.h"

#include "engine/layout/AnimationManager.h"

namespace {

using Lime::MovieBtnItem;

class MovieBtnItemTest : public gametest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        item = Lime::MovieBtnItemCreator::createItem();
        ASSERT_NE(item, nullptr);
        item->setPosition(0, 1136);
        layer->addChild(item);
    }
    engine::Node* button() const { return item->getChildByName("movieButton"); }
    // Converts two opposite corners of the button to world space and tests the box between them
    // against the 640 by 1136 window, so a partly visible button counts as on screen.
    bool onScreen() const
    {
        engine::Node* b = button();
        const engine::Vec2 a = b->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 c = b->convertToWorldSpace(engine::Vec2(b->getContentSize().width, b->getContentSize().height));
        return engine::Rect(0, 0, 640, 1136).intersectsRect(engine::Rect(a.x, a.y, c.x - a.x, c.y - a.y));
    }
    std::string running() const { return item->getAnimationManager()->getRunningSequenceName(); }

    MovieBtnItem* item = nullptr;
};

TEST_F(MovieBtnItemTest, EachTimelineByItsNumber)
{
    struct Case {
        int timeline;
        int question;
        const char* name;
        int kept;
    };
    // The rows share one item, so their order matters: the 9 sent with the second row is not taken
    // and the 7 of the first stays, while the call without a number puts it back to 0.
    const std::vector<Case> cases = {
        {1, 7, "inMovieBtnTimeline", 7}, {2, 9, "outMovieBtnTimeline", 7}, {1, -1, "inMovieBtnTimeline", 0},
        {5, 3, "", 0},
    };
    for (const Case& c : cases) {
        if (c.question < 0)
            item->setTimeLine(static_cast<Lime::MovieTimeline>(c.timeline));
        else
            item->setTimeLine(static_cast<Lime::MovieTimeline>(c.timeline), c.question);
        EXPECT_EQ(item->getTimeline(), c.timeline);
        EXPECT_EQ(item->getQuestionNo(), c.kept) << c.timeline << " " << c.question;
        // An empty name leaves the running sequence for the unknown number 5 unchecked.
        if (*c.name) {
            EXPECT_EQ(running(), c.name);
        }
    }
}

TEST_F(MovieBtnItemTest, ItSlidesInUnderTheHeaderAndOutOfSightAgain)
{
    EXPECT_FALSE(onScreen());
    item->setTimeLine(Lime::MovieTimelineIn, 4);
    frame(0.5f);
    EXPECT_TRUE(onScreen());
    const engine::Vec2 at = button()->convertToWorldSpace(engine::Vec2(0, 0));
    EXPECT_LT(at.y + button()->getContentSize().height, 1136 - 100) << "below the header band";
    item->setTimeLine(Lime::MovieTimelineOut);
    frame(0.4f);
    EXPECT_FALSE(onScreen());
}

TEST_F(MovieBtnItemTest, ATapAsksForTheOfferOfItsQuestionAndSlidesOut)
{
    struct Case {
        int question; // -1: slid in without a number
        int posted;
    };
    // Both rows use the same item, so the second also shows that the 6 of the first does not
    // linger: sliding in without a number posts tag 0.
    for (const Case& c : std::vector<Case>{{6, 6}, {-1, 0}}) {
        gametest::PostRecorder posts({"simLimeMovieDialog"});
        if (c.question < 0)
            item->setTimeLine(Lime::MovieTimelineIn);
        else
            item->setTimeLine(Lime::MovieTimelineIn, c.question);
        frame(0.5f);
        tap(button());
        ASSERT_EQ(posts.posts.size(), 1u);
        EXPECT_EQ(posts.posts[0].tag, c.posted);
        EXPECT_EQ(item->getTimeline(), Lime::MovieTimelineOut);
        EXPECT_EQ(running(), "outMovieBtnTimeline");
        frame(0.4f);
        EXPECT_FALSE(onScreen());
    }
}

} // namespace
