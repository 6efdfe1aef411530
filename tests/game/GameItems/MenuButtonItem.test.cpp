/*
 * Checks a menu whose buttons post a notification with their tag, carry badges switched by other
 * notifications, and slide a panel in and out. The tests reach it in three ways: real taps, direct
 * calls of its press handler, and posts through the NotificationCenter. The state they watch is
 * shared by all of these: whether the menu is enabled, whether it blocks touches beneath, and
 * which tag is active. A press disables the menu until a slide or a guard time has ended, so the
 * frames between presses matter.
 */
#include "GameItems/MenuButtonItem.h"
#include "GameItems/MenuButtonItemCreator.h"
#include "WidgetTest.h"

#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

namespace {

using MainMenu::MenuButtonItem;

constexpr unsigned kUpInside = engine::Control::EventType::TOUCH_UP_INSIDE;

class MenuButtonTest : public gametest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // A listener tied to the layer stands for the screen beneath the menu. The menu is a child
        // of that layer and is asked first, so this count rises just when the menu lets a touch
        // through.
        below = engine::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++belowTouches;
            return true;
        };
        engine::EventDispatcher::getMain()->addEventListenerWithSceneGraphPriority(below, layer);
        menu = MainMenu::MenuButtonItemCreator::createUi();
        ASSERT_NE(menu, nullptr);
        menu->setPosition(0, 0);
        layer->addChild(menu);
    }
    // Walks the whole tree under the menu, parents before children, and keeps the first control
    // button with the tag; the result is null if there is none. The dynamic_cast leaves out other
    // nodes that happen to carry the same tag.
    engine::Node* button(int tag) const
    {
        engine::Node* found = nullptr;
        // A std::function, because a lambda held in an auto variable could not call itself by
        // name.
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            for (engine::Node* c : n->getChildren()) {
                if (!found && dynamic_cast<engine::ControlButton*>(c) && c->getTag() == tag)
                    found = c;
                walk(c);
            }
        };
        walk(menu);
        return found;
    }
    // Calls the handler directly, without a touch on the screen, so it works for buttons that are
    // out of reach and can pass events that a tap would not give.
    void press(int tag, unsigned event = kUpInside) { menu->onMenu(button(tag), event); }
    // Writes one character for each of the badges 0, 1, 2 and 9 in this order: its number when it
    // is visible, otherwise a dot. Badges 0 and 9 alone give "0..9".
    std::string badges() const
    {
        std::string out;
        for (int b : {0, 1, 2, 9})
            out += menu->getBadge(b)->isVisible() ? std::to_string(b) : ".";
        return out;
    }
    std::string timeline() const { return menu->getAnimationManager()->getRunningSequenceName(); }

    MenuButtonItem* menu = nullptr;
    engine::EventListenerTouchOneByOne* below = nullptr;
    int belowTouches = 0;
};

TEST_F(MenuButtonTest, BadgesFollowTheirNotifications)
{
    auto& center = engine::NotificationCenter::getInstance();
    EXPECT_EQ(badges(), "....");
    // The rows build on each other, and each changes one badge at most. The last one lowers a
    // badge that is already down, which must change nothing.
    const std::vector<std::pair<const char*, std::string>> steps = {
        {"sim_menu_batch0_on", "0..."}, {"sim_menu_batch9_on", "0..9"}, {"sim_menu_batch2_on", "0.29"},
        {"sim_menu_batch1_on", "0129"}, {"sim_menu_batch0_off", ".129"}, {"sim_menu_batch2_off", ".1.9"},
        {"sim_menu_batch9_off", ".1.."}, {"sim_menu_batch1_off", "...."}, {"sim_menu_batch9_off", "...."},
    };
    for (const auto& [name, expected] : steps) {
        center.postNotification(name);
        EXPECT_EQ(badges(), expected) << name;
    }
}

TEST_F(MenuButtonTest, OpeningThePanelHidesOnlyItsBadgeAndBlocksTouchesBeneath)
{
    gametest::PostRecorder posts({"simMainMenuTouch"});
    auto& center = engine::NotificationCenter::getInstance();
    center.postNotification("sim_menu_batch0_on");
    center.postNotification("sim_menu_batch2_on");
    center.postNotification("sim_menu_batch9_on");

    tapAt(engine::Vec2(320, 700));
    EXPECT_EQ(belowTouches, 1) << "closed: touches pass to the screen";

    // Button 9 opens the panel and lowers its own badge 9; badges 0 and 2 stay up. The menu blocks
    // touches from the start of the slide but takes presses again just at its end.
    tap(button(9));
    EXPECT_EQ(badges(), "0.2.");
    EXPECT_TRUE(menu->isBlocking());
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(timeline(), "inMoveMenu");
    ASSERT_EQ(posts.posts.size(), 1u);
    EXPECT_EQ(posts.posts[0].tag, 9);

    press(2);
    EXPECT_EQ(posts.posts.size(), 1u) << "no press while the panel slides";
    frame(0.35f);
    EXPECT_TRUE(menu->isEnabled()) << "onMoveEnd at the end of the slide";

    tapAt(engine::Vec2(320, 700));
    EXPECT_EQ(belowTouches, 1) << "open: the menu swallows touches beneath";

    // Button 5 closes the panel. Blocking ends at once, while the menu is enabled again after the
    // slide out.
    tap(button(5));
    EXPECT_FALSE(menu->isBlocking());
    EXPECT_EQ(timeline(), "outMoveMenu");
    frame(0.35f);
    EXPECT_TRUE(menu->isEnabled());
    tapAt(engine::Vec2(320, 700));
    EXPECT_EQ(belowTouches, 2);
}

TEST_F(MenuButtonTest, PressesCountOnlyOnTheHomeScreenAndOnTouchUpInside)
{
    gametest::PostRecorder posts({"simMainMenuTouch"});
    for (unsigned event : {1u, 2u, 4u, 8u, 16u, 64u, 128u})
        press(3, event);
    common::GameManager::getInstance()->setNowViewType(8);
    press(3);
    EXPECT_TRUE(posts.posts.empty());
    EXPECT_TRUE(effects().empty());
    common::GameManager::getInstance()->setNowViewType(1);
    // Clears the recorded sounds so that the check below sees those of the accepted press alone.
    audio->clearCalls();
    press(3);
    EXPECT_EQ(posts.posts.size(), 1u);
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/button00.mp3"});
}

TEST_F(MenuButtonTest, ButtonPressesLowerTheirBadges)
{
    gametest::PostRecorder posts({"sim_menu_batch0_off", "sim_menu_batch1_off", "sim_menu_batch2_off", "simMainMenuTouch"});
    for (int tag : {1, 2, 0}) {
        press(tag);
        // Waits beyond the guard time, as the next press would otherwise be ignored and its two
        // posts would be absent.
        frame(MenuButtonItem::kSwitchGuardSeconds + 0.1f);
    }
    // The badge is lowered before the touch is posted, so the touches stand at the odd places 1, 3
    // and 5.
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"sim_menu_batch1_off", "simMainMenuTouch", "sim_menu_batch2_off",
                                                       "simMainMenuTouch", "sim_menu_batch0_off", "simMainMenuTouch"}));
    EXPECT_EQ(posts.posts[1].tag, 1);
    EXPECT_EQ(posts.posts[3].tag, 2);
    EXPECT_EQ(posts.posts[5].tag, 0);
}

TEST_F(MenuButtonTest, TwoQuickPressesAskForOneScreen)
{
    gametest::PostRecorder posts({"simMainMenuTouch"});
    // The pairs cover different buttons as well as the same button twice. The third press, after
    // 0.2 s, falls within the guard time and is refused like the second.
    for (const std::pair<int, int>& pair : std::vector<std::pair<int, int>>{{1, 2}, {3, 3}, {0, 1}, {2, 0}}) {
        posts.posts.clear();
        press(pair.first);
        press(pair.second);
        frame(0.2f);
        press(pair.second);
        EXPECT_EQ(posts.posts.size(), 1u) << pair.first << " then " << pair.second;
        EXPECT_FALSE(menu->isEnabled());
        // The screen stayed (its switch was refused): the menu reacts again.
        frame(MenuButtonItem::kSwitchGuardSeconds);
        EXPECT_TRUE(menu->isEnabled());
        EXPECT_EQ(menu->getActiveTag(), -1);
    }
}

TEST_F(MenuButtonTest, TheActiveTagIsIgnoredUntilReset)
{
    gametest::PostRecorder posts({"simMainMenuTouch"});
    menu->activeMenuButton(3);
    press(3);
    EXPECT_TRUE(posts.posts.empty());
    // Closing the dialog resets the active tag, and the same button counts again.
    engine::NotificationCenter::getInstance().postNotification("sim_main_menu_dialog_close");
    press(3);
    EXPECT_EQ(posts.posts.size(), 1u);
}

TEST_F(MenuButtonTest, PanelNotificationsSetTheStateAndAnUnknownTimelineIsHarmless)
{
    auto& center = engine::NotificationCenter::getInstance();
    center.postNotification("sim_menu_batch9_on");
    tap(button(9));
    ASSERT_EQ(timeline(), "inMoveMenu");
    // The slide in is still under way and the menu disabled; this notification enables it without
    // waiting for the end of the slide.
    center.postNotification("sim_main_menu_dialog_open");
    EXPECT_TRUE(menu->isEnabled());

    center.postNotification("sim_menu_close");
    frame(0.01f);
    EXPECT_FALSE(menu->isBlocking());
    EXPECT_TRUE(menu->isEnabled());
    // Closing by notification goes straight to the default sequence and does not play the slide
    // out, so a frame of 0.01 s is enough to complete it.
    EXPECT_EQ(menu->getAnimationManager()->getLastCompletedSequenceName(), "Default Timeline");

    center.postNotification("sim_menu_batch9_on");
    center.postNotification("sim_menu_open");
    EXPECT_TRUE(menu->isBlocking());
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(badges(), "...."); // badge 9 lowered
    frame(1.0f);
    EXPECT_TRUE(menu->isEnabled());

    menu->resetMenuPosition();
    EXPECT_EQ(menu->getActiveTag(), -1);
}

TEST_F(MenuButtonTest, LeavingTheStageStopsListening)
{
    // The reference keeps the menu alive after the layer lets go of it, so that its badge can
    // still be read.
    engine::RefPtr<MenuButtonItem> kept(menu);
    layer->removeChild(menu);
    engine::NotificationCenter::getInstance().postNotification("sim_menu_batch0_on");
    EXPECT_FALSE(menu->getBadge(0)->isVisible());
    // Checks the registration itself: a badge that stays down would not tell a removed observer
    // from one that ignored the post.
    EXPECT_EQ(engine::NotificationCenter::getInstance().observerCount("sim_menu_batch0_on"), 0u);
}

} // namespace
