#include "RouteTest.h"
#include "ScriptRunner.h"

#include "Common/GameManager.h"
#include "GameItems/LimeItems/FooterItem.h"
#include "GameItems/SubMenuHeaderItem.h"
#include "GameLayers/Lime/LimeLayer.h"
#include "GameLayers/Lime/LimeTalkLayer.h"

#include <gtest/gtest.h>

namespace {

// The messenger reached from the home menu, as the player opens it.
class Messenger : public gametest::RouteTest {
protected:
    ::testing::AssertionResult openMessenger()
    {
        if (auto home = reachHome(); !home)
            return home;
        if (auto tapped = run("tap menuOpenButton\nrun 0.5\ntap limeButton"); !tapped)
            return tapped;
        return run("run 1\nwait-workers\nwait-for talkList 2");
    }
    Lime::LimeLayer* messenger() const { return dynamic_cast<Lime::LimeLayer*>(find("LimeLayer")); }
    std::string title() const
    {
        auto* screen = messenger();
        return screen && screen->getSubMenuHeader() ? screen->getSubMenuHeader()->getTitleImageName() : "<none>";
    }
    bool tabShown(int view) const
    {
        auto* screen = messenger();
        engine::Node* tab = screen ? screen->getTabLayer(view) : nullptr;
        return tab && tab->isVisible();
    }
};

TEST_F(Messenger, TheHomeMenuOpensTheTalkListAndTheTabsSwitchWithoutRebuilding)
{
    ASSERT_TRUE(openMessenger());
    EXPECT_EQ(common::GameManager::getInstance()->getNowViewType(), 3);
    EXPECT_EQ(title(), "title_talk.png");
    EXPECT_TRUE(tabShown(3));
    EXPECT_FALSE(tabShown(2));
    EXPECT_FALSE(tabShown(4));
    // Kept to compare after the trip through the other tabs, which must bring back this same node.
    engine::Node* talk = messenger()->getTabLayer(3);

    ASSERT_TRUE(tap("tabList"));
    EXPECT_EQ(title(), "title_list.png");
    EXPECT_TRUE(tabShown(4));
    EXPECT_FALSE(tabShown(3));
    EXPECT_EQ(common::GameManager::getInstance()->getNowViewType(), 4);
    ASSERT_TRUE(tap("tabFriends"));
    EXPECT_EQ(title(), "title_friends.png");
    EXPECT_TRUE(tabShown(2));
    ASSERT_TRUE(tap("tabTalk"));
    ASSERT_TRUE(tap("tabTalk"));
    EXPECT_TRUE(tabShown(3));
    EXPECT_EQ(messenger()->getTabLayer(3), talk) << "a tab layer is made once";

    ASSERT_TRUE(tap("tabHome"));
    ASSERT_TRUE(waitFor("MenuHeaderItem", 1));
    EXPECT_EQ(common::GameManager::getInstance()->getNowViewType(), 1);
    EXPECT_EQ(messenger(), nullptr);
}

TEST_F(Messenger, HelpPagesShowOnTheFirstEntryAndTheFirstFriendsTap)
{
    // Seeded before the messenger opens, since the talk page shows its help on entry. The number
    // is the view type: 03 is the talk list, 02 the friends tab.
    seedStoreBool("simHelpFirstViewList02", false);
    seedStoreBool("simHelpFirstViewList03", false);
    ASSERT_TRUE(openMessenger());
    EXPECT_TRUE(run("expect Help::HelpLayer"));
    EXPECT_EQ(storeInt("simHelpFirstViewList03"), 1);
    ASSERT_TRUE(run("run 1"));
    // Pages close by a tap.
    for (int i = 0; i < 5 && find("HelpLayer") && runner().isShown("HelpLayer"); ++i)
        ASSERT_TRUE(run("tap @320,568\nrun 1"));
    // The loop gives up after five taps, so help that stays open fails here and does not hang the
    // test.
    ASSERT_TRUE(expectGone("HelpLayer"));
    ASSERT_TRUE(tap("tabFriends"));
    EXPECT_TRUE(run("expect Help::HelpLayer"));
    EXPECT_EQ(storeInt("simHelpFirstViewList02"), 1);
}

} // namespace
