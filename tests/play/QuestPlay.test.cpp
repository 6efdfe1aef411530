/*
 * Plays the quest list over the sample quest table, from the badge on the home screen to the
 * reward in the store. A test seeds counters or clear flags before reachHome(), opens the list
 * with openQuests(), claims rows by their quest id, and reads points, items and totals back from
 * the store. The claimed quest moves from the list's open section to its received one. row() and
 * claim() work on the open list, so openQuests() must have succeeded before either is called.
 */
#include "GameItems/QuestItem.h"
#include "GameLayers/QuestLayer.h"
#include "RouteTest.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Quest::QuestLayer;

// The quest list played from the home menu, over the sample quest table.
class QuestPlay : public gametest::RouteTest {
protected:
    // Null while the list is not open; openQuests() uses this to tell whether its tap led
    // anywhere.
    QuestLayer* quests() const { return dynamic_cast<QuestLayer*>(find("Quest::QuestLayer")); }

    bool badgeShown(const char* badge) const
    {
        // A badge that is absent and one that is hidden both count as not shown.
        engine::Node* node = find(badge);
        return node && node->isVisible();
    }
    ::testing::AssertionResult openQuests()
    {
        if (auto opened = tap("menuOpenButton"); !opened)
            return opened;
        // The menu needs this time to open before its quest button can be tapped.
        runSeconds(0.5);
        if (auto tapped = tap("questButton"); !tapped)
            return tapped;
        runSeconds(1);
        if (!quests())
            return ::testing::AssertionFailure() << "the quest list did not open";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult backHome()
    {
        if (auto back = tap("onBackBtn"); !back)
            return back;
        runSeconds(1);
        // Leaving the list counts as done only when the home screen's header shows, within 2
        // seconds.
        return waitFor("MenuHeaderItem", 2);
    }
    // The row of a quest, wherever its section is; null when there is none.
    Quest::QuestItem* row(int index) const
    {
        // The received section also holds a header entry with an id of its own, kReceivedHeaderId,
        // so entries are matched by id and not by their place.
        for (const auto* section : {&quests()->getNotReceived(), &quests()->getReceived()})
            for (const auto& entry : *section)
                if (entry.id == index)
                    return dynamic_cast<Quest::QuestItem*>(entry.node);
        return nullptr;
    }
    // Scrolls the list so that the row shows, then taps its claim button where it stands.
    ::testing::AssertionResult claim(int index, std::string* where = nullptr)
    {
        Quest::QuestItem* item = row(index);
        if (!item || !item->getQuestButton())
            return ::testing::AssertionFailure() << "no row for quest " << index;
        engine::ScrollView* list = quests()->getList();
        const float inner = list->getInnerContainerSize().height;
        // Puts the row's position at the middle of the view. With a view 800 high and a row at
        // 1500, the offset is -(1500 - 400) = -1100.
        const float offset = -(item->getPositionY() - list->getViewSize().height / 2);
        // Keeps the offset between view height minus content height and 0. With content 2000 high
        // and a view of 800 the lowest offset is -1200, so a row at 1900, which asks for -1500,
        // gets -1200, and a row at 100, which asks for 300, gets 0. Content shorter than the view
        // gives 0.
        list->setContentOffset(engine::Vec2(0, std::min(0.0f, std::max(offset, list->getViewSize().height - inner))));
        frames(1);
        engine::Node* button = item->getQuestButton();
        const engine::Size size = button->getContentSize();
        // Converted only after the scroll, since the scroll moves the button on the screen.
        const engine::Vec2 p = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        char at[64];
        std::snprintf(at, sizeof at, "@%d,%d", static_cast<int>(p.x), static_cast<int>(p.y));
        // Filled before the tap, so that the caller can tap the same spot again once the row has
        // moved away from it.
        if (where)
            *where = at;
        auto tapped = tap(at);
        runSeconds(0.3);
        return tapped;
    }
    ::testing::AssertionResult closeMessage()
    {
        auto closed = tap("closeButton");
        runSeconds(0.3);
        return closed;
    }
};

// One row of the table below: the progress to store before the start, the quest that it completes,
// and the reward that its claim must pay.
struct ConditionCase {
    const char* what;
    std::vector<std::string> flags; // stored true
    const char* counter;            // stored as `count`, or null
    int count;
    int index;       // in the sample table
    const char* key; // the quest key
    int points;      // the reward
    int items;
};

class QuestConditionPlay : public QuestPlay, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(QuestConditionPlay, LightsTheBadgeAndItsRewardComesOnce)
{
    const ConditionCase& c = GetParam();
    for (const std::string& flag : c.flags)
        seedStoreBool(flag, true);
    // A null counter means that the flags alone complete the quest.
    if (c.counter)
        seedStore(c.counter, c.count);
    ASSERT_TRUE(reachHome());
    runSeconds(1);
    EXPECT_TRUE(badgeShown("Button2Batch")) << "the quest badge";
    EXPECT_TRUE(badgeShown("Button9Batch")) << "the menu badge";
    // The announcement is recorded in the store under the quest's key, already before the list is
    // opened.
    EXPECT_EQ(storeInt(std::string("sim_batch_") + c.key), 1);

    ASSERT_TRUE(openQuests());
    std::string where;
    ASSERT_TRUE(claim(c.index, &where));
    EXPECT_TRUE(expectText("接受了"));
    EXPECT_TRUE(expectText("请查看道具界面"));
    ASSERT_TRUE(closeMessage());
    EXPECT_EQ(storeInt(std::string("sim_quest_item_received_") + c.key), 1);
    // The test seeds neither points nor items, so the stored amounts are exactly this one reward.
    EXPECT_EQ(storeInt("simUserPointCount"), c.points);
    EXPECT_EQ(storeInt("simItemStamina"), c.items);
    EXPECT_EQ(storeInt("simTotalQuestClear"), 1);
    // The row is looked up again because the claim has moved the quest to the received section.
    ASSERT_NE(row(c.index), nullptr);
    EXPECT_TRUE(row(c.index)->getRecord()->received);

    // A second tap where the claim was gives nothing.
    ASSERT_TRUE(tap(where));
    runSeconds(0.3);
    // The tap may now meet something else and open a message. That message must not announce a
    // receipt, and it is closed so that the back button can be tapped.
    if (runner().isShown("closeButton")) {
        EXPECT_FALSE(expectText("接受了"));
        ASSERT_TRUE(closeMessage());
    }
    EXPECT_EQ(storeInt("simUserPointCount"), c.points);
    EXPECT_EQ(storeInt("simItemStamina"), c.items);
    EXPECT_EQ(storeInt("simTotalQuestClear"), 1);

    // Home again: the quest was announced once, so its badge stays down.
    ASSERT_TRUE(backHome());
    runSeconds(1);
    EXPECT_FALSE(badgeShown("Button2Batch"));
}

// The values follow the field order of ConditionCase: AppLaunch stores 3 launches and expects
// quest 0 to pay 3 points and no item. The lambda makes `what` part of the test's name, so each
// one must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    EveryCondition, QuestConditionPlay,
    ::testing::Values(
        ConditionCase{"AppLaunch", {}, "simTotalAppLaunch", 3, 0, "APP_LAUNCH_3", 3, 0},
        ConditionCase{"SnsShare", {}, "simSNSPosting", 1, 3, "SNS_SHARE_1", 0, 1},
        ConditionCase{"BadEnd1", {"simChara01BadEnd01FirstClear"}, nullptr, 0, 5, "CHARA_BADEND1_CLEAR_cRelation001", 0, 1},
        ConditionCase{"BadEnd2", {"simChara03BadEnd02FirstClear"}, nullptr, 0, 7, "CHARA_BADEND2_CLEAR_cRelation003", 0, 1},
        ConditionCase{"HappyEnd", {"simChara02HappyEndFirstClear"}, nullptr, 0, 10, "CHARA_HAPPYEND_CLEAR_cRelation002", 10, 0},
        ConditionCase{"AfterEnd",
                      {"simChara08HappyEndFirstClear", "simChara01AfterStoryClear"},
                      nullptr,
                      0,
                      17,
                      "CHARA_AFTEREND_CLEAR_cRelation001",
                      15,
                      0}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.what); });

// The counterpart of the cases above: the plain start raises no badge, so there it comes from the
// seeded progress.
TEST_F(QuestPlay, NothingClearedLightsNoBadge)
{
    ASSERT_TRUE(reachHome());
    runSeconds(1);
    EXPECT_FALSE(badgeShown("Button2Batch"));
}

TEST_F(QuestPlay, TheQuestButtonLowersTheBadge)
{
    // Enough for the quest of three launches. Nothing is claimed in this test, so opening the list
    // is what lowers the badge.
    seedStore("simTotalAppLaunch", 7);
    ASSERT_TRUE(reachHome());
    runSeconds(1);
    EXPECT_TRUE(badgeShown("Button2Batch"));
    ASSERT_TRUE(openQuests());
    ASSERT_TRUE(backHome());
    EXPECT_FALSE(badgeShown("Button2Batch")) << "lowered by its press, and not raised again";
}

TEST_F(QuestPlay, ReopeningListsReceivedQuestsBelowInTableOrder)
{
    seedStore("simTotalAppLaunch", 30);
    // Quest 2 starts out as received, which leaves 1 and 0 to be claimed, on purpose against the
    // table's order.
    seedStoreBool("sim_quest_item_received_APP_LAUNCH_30", true);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openQuests());
    ASSERT_TRUE(claim(1));
    ASSERT_TRUE(closeMessage());
    ASSERT_TRUE(claim(0));
    ASSERT_TRUE(closeMessage());
    std::vector<int> received;
    for (const auto& entry : quests()->getReceived())
        received.push_back(entry.id);
    // Within one visit each claim is added at the end: 2 from the store, then 1, then 0.
    EXPECT_EQ(received, (std::vector<int>{QuestLayer::kReceivedHeaderId, 2, 1, 0})) << "in the order of receipt";
    ASSERT_TRUE(backHome());
    ASSERT_TRUE(openQuests());
    received.clear();
    for (const auto& entry : quests()->getReceived())
        received.push_back(entry.id);
    // Opening the list again builds the section from the store, in table order.
    EXPECT_EQ(received, (std::vector<int>{QuestLayer::kReceivedHeaderId, 0, 1, 2}));
    // The 3 points are quest 0's reward, so the 3 items come from quest 1; quest 2, only marked as
    // received, pays nothing.
    EXPECT_EQ(storeInt("simUserPointCount"), 3);
    EXPECT_EQ(storeInt("simItemStamina"), 3);
}

TEST_F(QuestPlay, Screenshot)
{
    seedStore("simTotalAppLaunch", 7);
    // One received quest beside open ones puts both sections into the picture.
    seedStoreBool("sim_quest_item_received_APP_LAUNCH_3", true);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openQuests());
    expectScreenshot("quest-list");
}

} // namespace
