#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"

#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using uitest::down;
using uitest::up;

namespace {

// A list whose rows each hold a button; pressing a row's button refills the list, so the row
// (and with it the button, still dispatching) is freed by its own handler. Run under ASan.
struct Kind {
    const char* name;
    // Adds to `row` (100 x 40 at its origin) a button that calls `press` when tapped.
    std::function<void(Node* row, std::function<void()> press)> addButton;
};

void PrintTo(const Kind& kind, std::ostream* os)
{
    *os << kind.name;
}

const Kind kKinds[] = {
    {"ControlButton",
     [](Node* row, std::function<void()> press) {
         ControlButton* b = ControlButton::create();
         b->setPreferredSize(Size(100, 40));
         b->setPosition(50, 20);
         b->addTargetWithActionForControlEvents(
             nullptr, [press](Ref*, unsigned) { press(); }, Control::EventType::TOUCH_UP_INSIDE);
         row->addChild(b);
     }},
    {"MenuItem",
     [](Node* row, std::function<void()> press) {
         MenuItemImage* item = MenuItemImage::create();
         item->setNormalSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("ui_refill_row.png"));
         item->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
         item->setPosition(0, 0);
         item->setCallback([press](Ref*) { press(); });
         Menu* menu = Menu::create(item, nullptr);
         menu->setPosition(0, 0);
         row->addChild(menu);
     }},
    {"Button",
     [](Node* row, std::function<void()> press) {
         Button* b = Button::create("ui_refill_row.png", "", "", Button::TextureResType::PLIST);
         b->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
         b->addTouchEventListener([press](Ref*, Button::TouchEventType type) {
             if (type == Button::TouchEventType::ENDED)
                 press();
         });
         row->addChild(b);
     }},
};

class RowRefillTest : public uitest::UiFixture, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        frame("ui_refill_row.png", 100, 40);
        list = ScrollView::create(Size(640, 400));
        list->setPosition(0, 100);
        list->setDirection(ScrollView::Direction::VERTICAL);
        list->setInnerContainerSize(Size(640, 400));
        scene->addChild(list);
        refill();
        frames(1); // the pool lets go: the list is the rows' only owner
    }

    // Three rows, bottom to top at y 0, 50, 100 in the list (100, 150, 200 on screen).
    void refill()
    {
        list->getContainer()->removeAllChildren();
        for (int i = 0; i < 3; ++i) {
            Node* row = Node::create();
            row->setContentSize(Size(100, 40));
            row->setPosition(0, 50.0f * i);
            row->setTag(++made);
            GetParam().addButton(row, [this, tag = made] {
                presses.push_back(tag);
                refill();
            });
            list->addChild(row);
        }
    }

    ScrollView* list = nullptr;
    int made = 0;
    std::vector<int> presses;
};

TEST_P(RowRefillTest, ARowFreedByTheRefillItsOwnButtonCausesIsSafe)
{
    down(50, 170);
    up(50, 170); // row 2
    frames(1);
    EXPECT_EQ(presses, (std::vector<int>{2}));
    ASSERT_EQ(list->getContainer()->getChildrenCount(), 3u);
    EXPECT_EQ(list->getContainer()->getChildren().front()->getTag(), 4) << "the new rows";

    down(50, 120);
    up(50, 120); // new row 4
    frames(1);
    EXPECT_EQ(presses, (std::vector<int>{2, 4}));
    EXPECT_EQ(made, 9);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RowRefillTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
