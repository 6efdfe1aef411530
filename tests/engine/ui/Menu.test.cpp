/*
 * Taps a menu of three 100 x 50 items and checks which item's callback runs and whether the menu
 * claims the touch. tabs() places items 2, 3 and 4 at x 0, 100 and 200 with the menu at the
 * origin, so touch points can be read as menu coordinates; the callbacks log the item's tag in
 * `taps`. The last two tests look at items by themselves, without touches.
 */
#include "engine/ui/Menu.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"

#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using uitest::cancel;
using uitest::dispatcher;
using uitest::down;
using uitest::move;
using uitest::up;

namespace {

class MenuTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        frame("ui_tab.png", 100, 50);
        frame("ui_tab_on.png", 100, 50);
    }

    // A 100 x 50 item whose bottom-left is at (x, 0) in its menu, tagged and logging its taps.
    MenuItemImage* item(int tag, float x)
    {
        MenuItemImage* i = MenuItemImage::create();
        i->setNormalSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("ui_tab.png"));
        i->setSelectedSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("ui_tab_on.png"));
        i->setTag(tag);
        i->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        i->setPosition(x, 0);
        i->setCallback([this](Ref* sender) { taps.push_back(static_cast<Node*>(sender)->getTag()); });
        return i;
    }

    // A menu at the origin with items 2, 3, 4 side by side.
    Menu* tabs()
    {
        // The null pointer ends the variable argument list and can't be left out.
        Menu* menu = Menu::create(item(2, 0), item(3, 100), item(4, 200), nullptr);
        menu->setPosition(0, 0);
        scene->addChild(menu);
        return menu;
    }

    std::vector<int> taps;
};

TEST_F(MenuTest, ATapActivatesTheItemUnderIt)
{
    Menu* menu = tabs();
    down(150, 25);
    auto* three = static_cast<MenuItemImage*>(menu->getChildByTag(3));
    EXPECT_TRUE(three->isSelected());
    EXPECT_TRUE(three->getSelectedImage()->isVisible());
    EXPECT_FALSE(three->getNormalImage()->isVisible());
    up(150, 25);
    EXPECT_FALSE(three->isSelected());
    EXPECT_EQ(taps, std::vector<int>{3});
}

TEST_F(MenuTest, TheItemTheTouchEndsOnIsActivated)
{
    tabs();
    down(50, 25);
    // The press began on item 2, but x 250 lies on item 4, and that one is activated. The release
    // off the items and the cancel below must add no tap.
    move(250, 25);
    up(250, 25);
    down(50, 25);
    move(50, 300); // off every item
    up(50, 300);
    down(50, 25);
    cancel(50, 25);
    EXPECT_EQ(taps, std::vector<int>{4});
}

TEST_F(MenuTest, ClaimsOnlyTouchesOnEnabledVisibleItems)
{
    Menu* menu = tabs();
    menu->getChildByTag(2)->setVisible(false);
    static_cast<MenuItem*>(menu->getChildByTag(3))->setEnabled(false);
    int below = 0;
    auto* under = EventListenerTouchOneByOne::create();
    // Counts the touch, then claims it; the comma expression returns true.
    under->onTouchBegan = [&below](Touch*, Event*) { return ++below, true; };
    dispatcher()->addEventListenerWithFixedPriority(under, 1);

    // x 50 is on the hidden item, 150 on the disabled one and 350 past the last item's edge at
    // 300, so all three touches reach the listener below.
    for (float x : {50.0f, 150.0f, 350.0f}) {
        down(x, 25);
        up(x, 25);
    }
    EXPECT_EQ(below, 3);
    EXPECT_TRUE(taps.empty());

    // Item 4 itself is usable, so this touch passes through because of the menu's own switch:
    // `below` goes to 4. Once enabled, the menu claims the same touch and the count stays.
    menu->setEnabled(false);
    down(250, 25);
    up(250, 25);
    EXPECT_EQ(below, 4);
    menu->setEnabled(true);
    down(250, 25);
    up(250, 25);
    EXPECT_EQ(below, 4);
    EXPECT_EQ(taps, std::vector<int>{4});
    // The listener holds a reference to a local variable, so it must not outlive the test.
    dispatcher()->removeEventListener(under);
}

TEST_F(MenuTest, AnItemMayRemoveItsMenu)
{
    Menu* menu = tabs();
    // Replaces the logging callback with one that removes the menu while the menu is still
    // handling the touch.
    static_cast<MenuItem*>(menu->getChildByTag(2))->setCallback([menu](Ref*) { menu->removeFromParent(); });
    down(50, 25);
    up(50, 25);
    frames(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuTest, ItemsTakeTheirPictureSizeAndFallBackToTheNormalPicture)
{
    Sprite* normal = Sprite::createWithSpriteFrameName("ui_tab.png");
    // Without a selected or disabled picture the normal one has to stay visible in those states;
    // without a normal picture no item is created.
    MenuItemSprite* i = MenuItemSprite::create(normal, nullptr);
    EXPECT_EQ(i->getContentSize(), Size(100, 50));
    i->selected();
    EXPECT_TRUE(normal->isVisible());
    i->setEnabled(false);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_EQ(MenuItemSprite::create(nullptr, nullptr), nullptr);
    EXPECT_EQ(MenuItemImage::create("no/such/file.png", ""), nullptr);
}

TEST_F(MenuTest, LabelItemsZoomWhileSelected)
{
    MenuItemLabel* i = MenuItemLabel::create(Sprite::createWithSpriteFrameName("ui_tab.png"));
    scene->addChild(i);
    i->selected();
    // Six frames of 0.1 / 6 make 0.1 seconds, by which time the zoom must have arrived at its full
    // size.
    frames(6, 0.1f / 6);
    EXPECT_FLOAT_EQ(i->getScale(), 1.2f);
    i->unselected();
    frames(6, 0.1f / 6);
    EXPECT_FLOAT_EQ(i->getScale(), 1.0f);
    i->setEnabled(false);
    EXPECT_EQ(i->getColor(), Color3B(126, 126, 126));
    i->setEnabled(true);
    EXPECT_EQ(i->getColor(), Color3B::WHITE);
}

} // namespace
