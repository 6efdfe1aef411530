/*
 * Drives a button centred on (200, 300) with simulated touches and checks the control events,
 * states, pictures, titles and sizes that result. button() registers a handler for the whole event
 * mask, which appends the name of the event it gets to `events`; the gesture table compares that
 * log in order. Other tests add handlers of their own, put a second touch listener behind the
 * button to see whether a touch was claimed, or take the button off the stage during a gesture.
 */
#include "engine/ui/ControlButton.h"

#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/ui/Scale9Sprite.h"

#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using uitest::cancel;
using uitest::dispatcher;
using uitest::down;
using uitest::move;
using uitest::up;

namespace {

using Events = std::vector<std::string>;

// Matches one event at a time: a value without a case, such as two events joined with |, comes out
// as "other" and makes the log comparison fail.
std::string eventName(unsigned e)
{
    switch (e) {
    case Control::EventType::TOUCH_DOWN: return "down";
    case Control::EventType::DRAG_INSIDE: return "dragInside";
    case Control::EventType::DRAG_OUTSIDE: return "dragOutside";
    case Control::EventType::DRAG_ENTER: return "dragEnter";
    case Control::EventType::DRAG_EXIT: return "dragExit";
    case Control::EventType::TOUCH_UP_INSIDE: return "upInside";
    case Control::EventType::TOUCH_UP_OUTSIDE: return "upOutside";
    case Control::EventType::TOUCH_CANCEL: return "cancel";
    default: return "other";
    }
}

// The nine lowest bits, used as the mask of events to listen for. eventName has eight cases, so a
// further event would be logged as "other" and not go unnoticed.
constexpr unsigned ALL_EVENTS = 0x1ff;

class ControlButtonTest : public uitest::UiFixture {
protected:
    // A 100 x 40 button centred on (200, 300): it covers x 150..250, y 280..320.
    ControlButton* button(Node* parent = nullptr)
    {
        ControlButton* b = ControlButton::create();
        b->setPreferredSize(Size(100, 40));
        b->setPosition(200, 300);
        b->addTargetWithActionForControlEvents(
            this, [this](Ref*, unsigned e) { events.push_back(eventName(e)); }, ALL_EVENTS);
        (parent ? parent : scene)->addChild(b);
        return b;
    }

    Events events;
};

// A gesture on the button and the events it must send, in order.
struct Gesture {
    std::string name;
    // A function and not a list of touches already sent: the parameters are built while the tests
    // are registered, before a fixture has set up a scene to touch.
    std::function<void()> play;
    Events expected;
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Gesture& g, std::ostream* os)
{
    *os << g.name;
}

class ControlButtonGestures : public ControlButtonTest, public ::testing::WithParamInterface<Gesture> {};

// Whatever the gesture was, the button must be back at rest afterwards, neither highlighted nor
// pushed.
TEST_P(ControlButtonGestures, SendTheirEventsInOrder)
{
    ControlButton* b = button();
    GetParam().play();
    EXPECT_EQ(events, GetParam().expected);
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_FALSE(b->isPushed());
}

// The last case starts at x 149, one point left of the button's edge at 150. That touch never
// becomes the button's, so lifting it right over the centre logs nothing.
INSTANTIATE_TEST_SUITE_P(
    Touches, ControlButtonGestures,
    ::testing::Values(
        Gesture{"Tap", [] { uitest::down(200, 300); uitest::up(201, 301); }, {"down", "upInside"}},
        Gesture{"DragOutAndBack",
                [] {
                    // x 210 is still inside 150..250 (dragInside), 400 crosses the edge
                    // (dragExit), 410 stays out (dragOutside) and 240 comes back in (dragEnter). A
                    // crossing sends its own event in place of the inside or outside one.
                    uitest::down(200, 300);
                    uitest::move(210, 300);
                    uitest::move(400, 300);
                    uitest::move(410, 300);
                    uitest::move(240, 310);
                    uitest::up(240, 310);
                },
                {"down", "dragInside", "dragExit", "dragOutside", "dragEnter", "upInside"}},
        Gesture{"ReleaseOutside",
                [] {
                    // One jump from the centre to y 500 is a crossing, so it logs dragExit without
                    // a dragOutside.
                    uitest::down(200, 300);
                    uitest::move(200, 500);
                    uitest::up(200, 500);
                },
                {"down", "dragExit", "upOutside"}},
        Gesture{"Cancel", [] { uitest::down(200, 300); uitest::cancel(200, 300); }, {"down", "cancel"}},
        Gesture{"TouchBeginningOutside", [] { uitest::down(149, 300); uitest::up(200, 300); }, {}}),
    [](const ::testing::TestParamInfo<Gesture>& info) { return info.param.name; });

TEST_F(ControlButtonTest, PressedButtonIsHighlightedAndClaimsTheTouch)
{
    ControlButton* b = button();
    bool below = false;
    auto* under = EventListenerTouchOneByOne::create();
    // Notes that the touch got this far and claims it, in one expression.
    under->onTouchBegan = [&below](Touch*, Event*) { return below = true; };
    dispatcher()->addEventListenerWithFixedPriority(under, 1);

    down(200, 300);
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_EQ(b->getState(), Control::State::HIGHLIGHTED);
    EXPECT_FALSE(below);
    // Dragging off the button already returns it to NORMAL, before the finger lifts.
    move(500, 500);
    EXPECT_EQ(b->getState(), Control::State::NORMAL);
    up(500, 500);

    down(10, 10); // elsewhere: passes on
    EXPECT_TRUE(below);
    up(10, 10);
    // The listener writes to a local variable, so it has to be gone before the test returns.
    dispatcher()->removeEventListener(under);
}

TEST_F(ControlButtonTest, DisabledOrHiddenButtonsClaimNothing)
{
    Node* parent = Node::create();
    scene->addChild(parent);
    ControlButton* b = button(parent);

    b->setEnabled(false);
    EXPECT_EQ(b->getState(), Control::State::DISABLED);
    down(200, 300);
    up(200, 300);
    // Enabled again before the parent is hidden, so the second tap can be refused for the hidden
    // parent alone.
    b->setEnabled(true);
    parent->setVisible(false);
    down(200, 300);
    up(200, 300);
    EXPECT_TRUE(events.empty());

    // Counter-check: with both obstacles removed the same tap works, so the empty log above was
    // not due to a badly placed touch.
    parent->setVisible(true);
    down(200, 300);
    up(200, 300);
    EXPECT_EQ(events, (Events{"down", "upInside"}));
}

TEST_F(ControlButtonTest, HandlersOnlyGetTheirEventsAndCanBeRemoved)
{
    ControlButton* b = button();
    int ups = 0;
    int other = 0;
    // The counters' addresses serve as targets, which gives each handler its own key for the
    // removal below.
    b->addTargetWithActionForControlEvents(&ups, [&ups](Ref*, unsigned) { ++ups; }, Control::EventType::TOUCH_UP_INSIDE);
    b->addTargetWithActionForControlEvents(&other, [&other](Ref*, unsigned) { ++other; },
                                           Control::EventType::TOUCH_DOWN | Control::EventType::TOUCH_CANCEL);
    down(200, 300);
    up(200, 300);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(other, 1);

    b->removeTargetWithActionForControlEvents(&ups, Control::EventType::TOUCH_UP_INSIDE);
    // Takes one event out of a handler registered for two. The next touch down still counts, the
    // cancel does not, so `other` goes from 1 to 2; it would stay at 1 if the whole handler went.
    b->removeTargetWithActionForControlEvents(&other, Control::EventType::TOUCH_CANCEL);
    down(200, 300);
    cancel(200, 300);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(other, 2);
}

TEST_F(ControlButtonTest, AHandlerMayRemoveItsButton)
{
    ControlButton* b = button();
    // Removes the button while it is still sending the event that called this handler.
    b->addTargetWithActionForControlEvents(
        nullptr, [](Ref* sender, unsigned) { static_cast<Node*>(sender)->removeFromParent(); },
        Control::EventType::TOUCH_UP_INSIDE);
    down(200, 300);
    up(200, 300);
    frames(1); // the pool lets the button go
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(events, (Events{"down", "upInside"}));
    down(200, 300);
    up(200, 300);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ControlButtonTest, LeavingTheStageMidTouchDropsItQuietly)
{
    // Holds a reference of its own, because the state is read after the parent has let the button
    // go.
    RefPtr<ControlButton> b = button();
    down(200, 300);
    b->removeFromParent();
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_FALSE(b->isPushed());
    up(200, 300);
    // Neither the removal nor the later release adds an event, not even a cancel.
    EXPECT_EQ(events, Events{"down"});
}

TEST_F(ControlButtonTest, BackgroundAndTitleFollowTheState)
{
    ControlButton* b = button();
    Scale9Sprite* normal = Scale9Sprite::createWithSpriteFrame(frame("ui_bt_normal.png", 80, 30));
    Scale9Sprite* pressed = Scale9Sprite::createWithSpriteFrame(frame("ui_bt_pressed.png", 80, 30));
    b->setBackgroundSpriteForState(normal, Control::State::NORMAL);
    b->setBackgroundSpriteForState(pressed, Control::State::HIGHLIGHTED);
    b->setTitleForState("OK", Control::State::NORMAL);
    b->setTitleForState("!!", Control::State::HIGHLIGHTED);
    // DISABLED gets a colour but no title or picture, so the checks below can tell that each of
    // the three falls back by itself.
    b->setTitleColorForState(Color3B(166, 166, 166), Control::State::DISABLED);

    EXPECT_EQ(b->getBackgroundSprite(), normal);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_EQ(normal->getContentSize(), Size(100, 40)); // stretched to the preferred size
    ASSERT_NE(b->getTitleLabel(), nullptr);
    EXPECT_EQ(b->getTitleLabel()->getString(), "OK");

    down(200, 300);
    EXPECT_EQ(b->getBackgroundSprite(), pressed);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_EQ(b->getTitleLabel()->getString(), "!!");
    up(200, 300);

    b->setEnabled(false); // no disabled picture: the normal one, and the normal title
    EXPECT_EQ(b->getBackgroundSprite(), normal);
    EXPECT_EQ(b->getTitleLabel()->getString(), "OK");
    EXPECT_EQ(b->getTitleLabel()->getColor(), Color3B(166, 166, 166));
    // The fallback also works for a state the button is not in.
    EXPECT_EQ(b->getTitleForState(Control::State::SELECTED), "OK");
}

TEST_F(ControlButtonTest, SizeComesFromTheBackgroundWithoutAPreferredSize)
{
    ControlButton* b = ControlButton::create(Scale9Sprite::createWithSpriteFrame(frame("ui_bt_big.png", 120, 60)));
    EXPECT_EQ(b->getContentSize(), Size(120, 60));
    // A preferred size wins over the 120 x 60 picture, and the background is resized along with
    // the button.
    b->setPreferredSize(Size(50, 20));
    EXPECT_EQ(b->getContentSize(), Size(50, 20));
    EXPECT_EQ(b->getBackgroundSprite()->getContentSize(), Size(50, 20));
}

TEST_F(ControlButtonTest, ZoomOnTouchDownScalesWhilePressed)
{
    ControlButton* b = button();
    b->setZoomOnTouchDown(true);
    down(200, 300);
    EXPECT_FLOAT_EQ(b->getScale(), 1.1f);
    up(200, 300);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
}

} // namespace
