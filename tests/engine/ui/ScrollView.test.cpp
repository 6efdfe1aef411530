/*
 * Exercises a scrolling view through its offset: set directly, animated, dragged, flung, bounced
 * and zoomed. Most tests use list(), a 400 high view over a 1000 high container, so the offset
 * runs from -600 (top showing) to 0 (bottom showing), and dragging up raises it. Animations
 * advance when a test calls frames(), which lets a test check the frame a glide ends on. The final
 * tests put buttons inside and check who gets a touch: the button, the view or a listener below
 * both.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollViewDelegate.h"

#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using uitest::dispatcher;
using uitest::down;
using uitest::move;
using uitest::up;

namespace {

class ScrollViewTest : public uitest::UiFixture {
protected:
    // A 640 x 400 vertical view at (0, 100) over a 640 x 1000 container, shown from its top.
    ScrollView* list()
    {
        ScrollView* v = ScrollView::create(Size(640, 400));
        v->setPosition(0, 100);
        v->setDirection(ScrollView::Direction::VERTICAL);
        v->setInnerContainerSize(Size(640, 1000));
        scene->addChild(v);
        return v;
    }

    static float y(ScrollView* v) { return v->getContentOffset().y; }
};

TEST_F(ScrollViewTest, OffsetsRunFromTheTopToTheBottomOfTheContainer)
{
    ScrollView* v = list();
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -600)); // top on top
    // The lowest offset is view height minus container height, 400 - 1000 = -600.
    EXPECT_EQ(v->getMinContainerOffset(), Vec2(0, -600));
    v->jumpToBottom();
    EXPECT_EQ(y(v), 0.0f);
    v->jumpToTop();
    EXPECT_EQ(y(v), -600.0f);
    v->setContentOffset(Vec2(0, 50));
    EXPECT_EQ(y(v), 0.0f); // clamped without bounce
    v->setContentOffset(Vec2(0, -300));
    EXPECT_EQ(y(v), -300.0f);

    // Both sides are below the view's, so both are raised to it. Nothing is left to scroll, which
    // makes 0 the sole offset.
    v->setInnerContainerSize(Size(100, 100)); // grown to the view
    EXPECT_EQ(v->getInnerContainerSize(), Size(640, 400));
    EXPECT_EQ(v->getContentOffset(), Vec2(0, 0));
    // With the container still 400 high, the top is now at 200 - 400 = -200.
    v->setViewSize(Size(640, 200)); // a smaller view keeps the top on top
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -200));
}

TEST_F(ScrollViewTest, ChildrenLiveInTheContainer)
{
    ScrollView* v = list();
    Node* row = Node::create();
    // Children added to the view go into the inner container, and the lookups and counts below go
    // there too.
    v->addChild(row, 0, 7);
    EXPECT_EQ(row->getParent(), v->getInnerContainer());
    EXPECT_EQ(v->getChildByTag(7), row);
    EXPECT_EQ(v->getChildrenCount(), 1u);
    EXPECT_EQ(v->getChildren().front(), row);
    v->removeAllChildren();
    EXPECT_EQ(v->getChildrenCount(), 0u);
    // Clearing the view removes the rows but must leave the container in place.
    EXPECT_EQ(v->getInnerContainer()->getParent(), v);
}

// An animated offset change: what starts it, the frame length, the frame it lands on, the
// offset expected one frame before, and where it lands.
struct GlideCase {
    std::string name;
    std::function<void(ScrollView*)> start;
    float dt;
    int frames;
    std::function<void(float)> checkBeforeEnd;
    float endY;
};

void PrintTo(const GlideCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScrollViewGlides : public ScrollViewTest, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(ScrollViewGlides, LandExactlyOnTheirFrame)
{
    const GlideCase& c = GetParam();
    ScrollView* v = list();
    c.start(v);
    // Stops one frame short, where the glide must still be running; ending early fails here,
    // ending late fails after the next frame.
    frames(c.frames - 1, c.dt);
    EXPECT_TRUE(v->isAutoScrolling());
    c.checkBeforeEnd(y(v));
    frames(1, c.dt);
    EXPECT_FALSE(v->isAutoScrolling());
    // Compared exactly, so the last step has to land on the target itself, without a rounding
    // error built up over the frames.
    EXPECT_EQ(y(v), c.endY);
}

// The frame counts are duration over frame length: 0.3 / 0.1 = 3, 0.3 x 60 = 18, 0.5 / 0.25 = 2
// and 0.2 / 0.1 = 2. The linear glide from -600 to -200 is at -400 half way, and the target 300 is
// cut to 0.
INSTANTIATE_TEST_SUITE_P(
    Offsets, ScrollViewGlides,
    ::testing::Values(
        GlideCase{"ScrollToBottomEased", [](ScrollView* v) { v->scrollToBottom(0.3f, true); }, 0.1f, 3,
                  // eased: 1 - (1/3)^3 of the way after two thirds of the time
                  [](float y) { EXPECT_NEAR(y, -600.0f + 600.0f * (1.0f - 1.0f / 27.0f), 1e-3); }, 0.0f},
        GlideCase{"AnimatedOffsetTakesPointThreeSeconds",
                  [](ScrollView* v) { v->setContentOffset(Vec2(0, -100), true); }, 1.0f / 60, 18,
                  [](float y) { EXPECT_GT(y, -600.0f); }, -100.0f},
        GlideCase{"LinearGlideIsHalfWayAtHalfTime",
                  [](ScrollView* v) { v->setContentOffsetInDuration(Vec2(0, -200), 0.5f, false); }, 0.25f, 2,
                  [](float y) { EXPECT_FLOAT_EQ(y, -400.0f); }, -200.0f},
        GlideCase{"TargetsOutOfRangeAreClamped",
                  [](ScrollView* v) { v->setContentOffsetInDuration(Vec2(0, 300), 0.2f, true); }, 0.1f, 2,
                  [](float y) { EXPECT_LT(y, 0.0f); }, 0.0f}),
    [](const ::testing::TestParamInfo<GlideCase>& info) { return info.param.name; });

TEST_F(ScrollViewTest, DraggingMovesTheOffsetOncePastTheThreshold)
{
    ScrollView* v = list();
    down(320, 300);
    // Five points are too few to start a drag, so the offset stays.
    move(320, 305);
    EXPECT_EQ(y(v), -600.0f);
    EXPECT_FALSE(v->isDragging());
    move(300, 320); // the sideways part does not count in a vertical view
    EXPECT_TRUE(v->isDragging());
    // The distance is counted from where the finger went down: 320 - 300 = 20, including the five
    // points that had no effect at first.
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -580));
    move(300, 350);
    EXPECT_EQ(y(v), -550.0f);
    frames(10); // the finger rests before it lifts: no glide
    up(300, 350);
    frames(30);
    EXPECT_EQ(y(v), -550.0f);
    EXPECT_FALSE(v->isAutoScrolling());
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndStopsInRange)
{
    ScrollView* v = list();
    v->jumpToBottom();
    down(320, 450);
    // Moves 120 points in six frames, which takes the offset from 0 towards the top and gives the
    // view a speed to go on with after the release.
    for (int i = 1; i <= 6; ++i) {
        frames(1);
        move(320, 450 - 20.0f * i); // 1200 points a second downwards
    }
    const float released = y(v);
    up(320, 330);
    EXPECT_TRUE(v->isAutoScrolling());
    frames(10);
    EXPECT_LT(y(v), released - 100.0f);
    // Plenty of time for the glide to run out; the offset may not pass -600, and ten more frames
    // must not change it.
    frames(300);
    EXPECT_FALSE(v->isAutoScrolling());
    EXPECT_GE(y(v), -600.0f);
    const float rest = y(v);
    frames(10);
    EXPECT_EQ(y(v), rest);

    // Same gesture again, but now the release must not start a glide.
    v->setInertiaScrollEnabled(false);
    v->jumpToBottom();
    down(320, 450);
    for (int i = 1; i <= 6; ++i) {
        frames(1);
        move(320, 450 - 20.0f * i);
    }
    up(320, 330);
    EXPECT_FALSE(v->isAutoScrolling());
}

TEST_F(ScrollViewTest, WithBouncePullingPastTheEdgeSpringsBack)
{
    ScrollView* v = list();
    v->setBounceEnabled(true);
    v->jumpToBottom();
    down(320, 200);
    // The finger moves 60 points beyond the edge and the offset follows by 30.
    move(320, 260); // past the bottom edge: half speed
    EXPECT_EQ(y(v), 30.0f);
    // The finger rests, so that what moves after the release is the spring back and not a fling.
    frames(20);
    up(320, 260);
    EXPECT_TRUE(v->isAutoScrolling());
    // 18 frames, or 0.3 seconds, bring the offset back to exactly 0.
    frames(18);
    EXPECT_EQ(y(v), 0.0f);
    EXPECT_FALSE(v->isAutoScrolling());

    v->setBounceEnabled(false);
    down(320, 200);
    move(320, 260);
    EXPECT_EQ(y(v), 0.0f);
    up(320, 260);
}

TEST_F(ScrollViewTest, TheDelegateHearsEveryChangeOfOffsetAndZoom)
{
    struct Counter : ScrollViewDelegate {
        int scrolls = 0;
        int zooms = 0;
        void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
        void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    } counter;
    ScrollView* v = list();
    v->setDelegate(&counter);
    v->jumpToTop(); // already there
    EXPECT_EQ(counter.scrolls, 0);
    v->jumpToBottom();
    EXPECT_EQ(counter.scrolls, 1);
    // Three frames of 0.1 seconds change the offset three times, which with the one jump makes 4.
    // The earlier jump to the place it was already at reported nothing.
    v->scrollToTop(0.3f, false);
    frames(3, 0.1f);
    EXPECT_EQ(counter.scrolls, 4);
    // The range has to be widened first: with the default maximum of 1 the zoom would be held at
    // 1.
    v->setMaxScale(2.0f);
    v->setZoomScale(1.5f);
    EXPECT_EQ(counter.zooms, 1);
}

TEST_F(ScrollViewTest, ZoomStaysInItsRangeAndKeepsTheCentre)
{
    ScrollView* v = ScrollView::create(Size(640, 400));
    v->setDirection(ScrollView::Direction::BOTH);
    v->setInnerContainerSize(Size(640, 400));
    scene->addChild(v);
    v->setZoomScale(2.0f); // default range 1..1
    EXPECT_EQ(v->getZoomScale(), 1.0f);
    v->setMinScale(1.0f);
    v->setMaxScale(2.0f);
    v->setZoomScale(3.0f);
    EXPECT_EQ(v->getZoomScale(), 2.0f);
    // The point in the middle of the view, (320, 200), stays put: at zoom 2 it is at (640, 400) in
    // the container, so the offset is (320 - 640, 200 - 400).
    EXPECT_EQ(v->getContentOffset(), Vec2(-320, -200));
    v->setZoomScale(0.5f);
    EXPECT_EQ(v->getZoomScale(), 1.0f);
    EXPECT_EQ(v->getContentOffset(), Vec2(0, 0));

    // Two fingers spreading from 100 to 300 apart: three times, held at the maximum.
    down(270, 200, 1);
    // The last argument tells the fingers apart; the pinch needs both down at once.
    down(370, 200, 2);
    // The distance goes from 100 to 370 - 220 = 150, so the zoom is 1.5.
    move(220, 200, 1);
    EXPECT_FLOAT_EQ(v->getZoomScale(), 1.5f);
    // Now 470 - 220 = 250 apart, which would be 2.5 and is held at 2.
    move(470, 200, 2);
    EXPECT_EQ(v->getZoomScale(), 2.0f);
    up(220, 200, 1);
    up(470, 200, 2);
}

class ScrollViewWithControls : public ScrollViewTest {
protected:
    void SetUp() override
    {
        ScrollViewTest::SetUp();
        frame("ui_list_row.png", 640, 100);
    }
    std::vector<std::string> events;
};

TEST_F(ScrollViewWithControls, ATapReachesARowButtonAndADragScrollsInstead)
{
    ScrollView* v = list();
    // At offset 0 container coordinates differ from world coordinates just by the view's own y of
    // 100.
    v->jumpToBottom();
    Button* row = Button::create("ui_list_row.png", "", "", Button::TextureResType::PLIST);
    row->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    row->setPosition(0, 100); // world y 200..300
    row->addTouchEventListener([this](Ref*, Button::TouchEventType t) {
        static const char* names[] = {"began", "moved", "ended", "canceled"};
        events.push_back(names[static_cast<int>(t)]);
    });
    v->addChild(row);

    down(320, 250);
    up(320, 250);
    EXPECT_EQ(events, (std::vector<std::string>{"began", "ended"}));
    events.clear();

    down(320, 250);
    move(320, 240); // exactly the threshold: a drag
    move(320, 200);
    // The row has followed the finger down by 50 to world y 150..250, so y 200 is still on it. The
    // button is canceled because the view scrolled, not because the release missed it.
    up(320, 200);
    EXPECT_EQ(events, (std::vector<std::string>{"began", "moved", "moved", "canceled"}));
    EXPECT_EQ(y(v), -50.0f);
}

TEST_F(ScrollViewWithControls, ADragOnAControlButtonCancelsItAndScrolls)
{
    ScrollView* v = list();
    ControlButton* b = ControlButton::create();
    b->setPreferredSize(Size(200, 100));
    b->setPosition(320, 750); // world y 100 + (-600) + 700..800 = 200..300
    b->addTargetWithActionForControlEvents(
        this, [this](Ref*, unsigned e) { events.push_back(e == Control::EventType::TOUCH_DOWN ? "down" : e == Control::EventType::TOUCH_CANCEL ? "cancel" : "other"); },
        0x1ff);
    v->addChild(b);

    down(320, 250);
    // 40 points are well past the threshold, so the button gets its cancel and no drag event,
    // which would be logged as "other". The view follows the whole way: -600 + 80 = -520.
    move(320, 290);
    move(320, 330);
    up(320, 330);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "cancel"}));
    EXPECT_EQ(y(v), -520.0f);
}

TEST_F(ScrollViewWithControls, AControlScrolledOutOfTheViewCannotBeTouched)
{
    ScrollView* v = list();
    ControlButton* b = ControlButton::create();
    b->setPreferredSize(Size(200, 100));
    b->setPosition(320, 50); // world y 100 - 600 + 0..100: far below the view
    b->addTargetWithActionForControlEvents(this, [this](Ref*, unsigned) { events.push_back("event"); }, 0x1ff);
    v->addChild(b);
    v->jumpToBottom(); // world y 100..200: inside
    v->setContentOffset(Vec2(0, -60)); // world y 40..140: the part below 100 is clipped
    // y 120 is in the part still showing, so the tap gives two events, one for the press and one
    // for the release.
    down(320, 120);
    up(320, 120);
    EXPECT_EQ(events.size(), 2u);
    events.clear();

    bool below = false;
    auto* under = EventListenerTouchOneByOne::create();
    under->onTouchBegan = [&below](Touch*, Event*) { return below = true; };
    dispatcher()->addEventListenerWithFixedPriority(under, 1);
    // y 60 is within the button's 40..140 but below the view's edge at 100. The clipped part must
    // not react, and the touch goes on to the listener below.
    down(320, 60);
    up(320, 60);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(below);
    // Removed here because it writes to a local variable of this test.
    dispatcher()->removeEventListener(under);
}

} // namespace
