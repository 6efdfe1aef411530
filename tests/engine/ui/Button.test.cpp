/*
 * Plays touches on a 100 x 40 button through the fixture and checks both its look and the touch
 * events it reports. row() builds the button from the two frames registered in SetUp and adds a
 * listener that appends event names to `events`. Comparing that log as a whole makes a missing,
 * extra or reordered event fail the test.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Sprite.h"

#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using uitest::cancel;
using uitest::down;
using uitest::move;
using uitest::up;

namespace {

using Events = std::vector<std::string>;

class ButtonTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        frame("ui_row.png", 100, 40);
        frame("ui_row_on.png", 100, 40);
    }

    // A 100 x 40 row at (0, 0) with its anchor at its bottom-left.
    Button* row()
    {
        Button* b = Button::create("ui_row.png", "ui_row_on.png", "", Button::TextureResType::PLIST);
        b->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        b->addTouchEventListener([this](Ref*, Button::TouchEventType type) {
            // The numeric value of the event type indexes this array, so the names have to stay in
            // the order of the enum.
            static const char* names[] = {"began", "moved", "ended", "canceled"};
            events.push_back(names[static_cast<int>(type)]);
        });
        scene->addChild(b);
        return b;
    }

    Events events;
};

TEST_F(ButtonTest, TakesTheSizeOfItsPictureAndShowsThePressedOneWhilePressed)
{
    Button* b = row();
    EXPECT_EQ(b->getContentSize(), Size(100, 40));
    down(50, 20);
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_TRUE(b->getPressedRenderer()->isVisible());
    EXPECT_FALSE(b->getNormalRenderer()->isVisible());
    up(50, 20);
    EXPECT_TRUE(b->getNormalRenderer()->isVisible());
    EXPECT_EQ(events, (Events{"began", "ended"}));
}

TEST_F(ButtonTest, ReleasedElsewhereIsCanceled)
{
    Button* b = row();
    down(50, 20);
    // y 200 is above the 40 high row: the move is still reported, the highlight goes, and the
    // release out there counts as canceled.
    move(50, 200);
    EXPECT_FALSE(b->isHighlighted());
    up(50, 200);
    down(50, 20);
    cancel(50, 20);
    EXPECT_EQ(events, (Events{"began", "moved", "canceled", "began", "canceled"}));
}

TEST_F(ButtonTest, MovingBackOntoItBeforeTheEndStillEnds)
{
    row();
    down(50, 20);
    move(50, 200);
    move(60, 30);
    up(60, 30);
    EXPECT_EQ(events, (Events{"began", "moved", "moved", "ended"}));
}

TEST_F(ButtonTest, DisabledButtonsTakeNoTouch)
{
    Button* b = row();
    b->setEnabled(false);
    down(50, 20);
    up(50, 20);
    // Switched back on first, so that the second tap is stopped by the touch flag alone.
    b->setEnabled(true);
    b->setTouchEnabled(false);
    down(50, 20);
    up(50, 20);
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTest, AMissingPictureGivesNull)
{
    EXPECT_EQ(Button::create("ui_no_such_frame.png", "", "", Button::TextureResType::PLIST), nullptr);
}

} // namespace
