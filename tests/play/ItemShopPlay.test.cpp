/*
 * Plays the point shop with taps, from the home menu to the shop's dialogs, and checks what buying
 * and using items leaves in the store. A test seeds points and items before openShop(), then
 * drives rows through confirm(), which taps the row's button, the dialog's button and the done
 * page in turn. Results are read back as stored integers, as button states and as texts on screen.
 * Refused purchases are tapped directly, because confirm() reports a failure when no dialog or no
 * done page appears.
 */
#include "Common/GameSettings.h"
#include "GameDialog/ItemDialog.h"
#include "GameItems/ItemShopCharaItem.h"
#include "GameLayers/ItemShopLayer.h"
#include "RouteTest.h"

#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using Stored = std::map<std::string, int>;

// The eight values that read() collects. Comparing the whole set also catches a purchase that
// changes a value it has no business with; a key left out of this list is not checked that way.
const std::vector<std::string> kKeys = {"simUserPointCount", "simItemStamina", "simItemStaminaUP", "simItemUseStaminaUP",
                                        "simStaminaMax", "simNowStamina", "simItemCharaOpenChoice01",
                                        "simItemUseCharaOpenChoice01"};

// The point shop played from the home menu.
class ItemShopPlay : public gametest::RouteTest {
protected:
    ::testing::AssertionResult openShop()
    {
        // Stops at the first step that fails and returns that step's own result, so the message in
        // the caller's ASSERT_TRUE names the real cause.
        if (auto home = reachHome(); !home)
            return home;
        if (auto opened = tap("menuOpenButton"); !opened)
            return opened;
        runSeconds(0.5);
        // This local shop hides the method of the same name only inside the if statement; the
        // shop() call further down is the method again.
        if (auto shop = tap("shopButton"); !shop)
            return shop;
        runSeconds(1);
        if (!shop())
            return ::testing::AssertionFailure() << "the shop did not open";
        return ::testing::AssertionSuccess();
    }
    // Null when the layer is not found or has another type. The helpers below dereference the
    // result, so openShop() must have succeeded first.
    ItemShop::ItemShopLayer* shop() const { return dynamic_cast<ItemShop::ItemShopLayer*>(find("ItemShop::ItemShopLayer")); }
    // Null means that no item dialog is open, which is how the tests recognise a refused tap.
    ItemShop::ItemDialog* dialog() const { return dynamic_cast<ItemShop::ItemDialog*>(find("ItemShop::ItemDialog")); }

    // The middle of a node as "@X,Y", for nodes whose names repeat (the character rows').
    static std::string at(const engine::Node* node)
    {
        // Takes the centre in the node's own coordinates, converts it to world coordinates and
        // cuts off the fractions: a centre at 248.6, 820.2 becomes "@248,820". The node must not
        // be null, and the text goes stale once the node moves.
        const engine::Size size = node->getContentSize();
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        char text[64];
        std::snprintf(text, sizeof text, "@%d,%d", static_cast<int>(p.x), static_cast<int>(p.y));
        return text;
    }
    engine::Node* charaButton(int relationId, const char* name) const
    {
        // Rows are tagged with the relation id. Searching only inside the row keeps a button of
        // the same name in another character's row from being returned.
        engine::Node* row = shop()->getList()->getInnerContainer()->getChildByTag(relationId);
        return row ? findIn(row, name) : nullptr;
    }
    static engine::Node* findIn(engine::Node* node, const std::string& name)
    {
        // Depth first, starting with the node itself; the first match wins, and null comes back
        // when nothing below has the name.
        if (node->getName() == name)
            return node;
        for (engine::Node* child : node->getChildren())
            if (engine::Node* found = findIn(child, name))
                return found;
        return nullptr;
    }
    // Scrolls the shop's list so that the node is in its view.
    void scrollTo(engine::Node* node)
    {
        engine::ScrollView* list = shop()->getList();
        const float rowY = node->convertToWorldSpace(engine::Vec2::ZERO).y - list->getInnerContainer()->getPositionY();
        list->setContentOffset(engine::Vec2(0, -rowY + list->getPositionY() + 100));
        frames(1);
    }
    // Opens the dialog from a row's button and confirms it; closes the done page.
    ::testing::AssertionResult confirm(const std::string& rowButton, const char* confirmButton)
    {
        // rowButton may be a node's name or a position made by at(); confirmButton is the dialog's
        // "buyButton" or "useButton".
        if (auto opened = tap(rowButton); !opened)
            return opened;
        runSeconds(0.3);
        if (!dialog())
            return ::testing::AssertionFailure() << rowButton << " opened no dialog";
        if (auto confirmed = tap(confirmButton); !confirmed)
            return confirmed;
        frames(1);
        if (!runner().isShown("okButton"))
            return ::testing::AssertionFailure() << rowButton << ": no done page";
        // The result of this tap is kept while 0.3 seconds run, so the caller can go straight on
        // to another row.
        auto closed = tap("okButton");
        runSeconds(0.3);
        return closed;
    }
    Stored read() const
    {
        Stored out;
        for (const std::string& key : kKeys)
            out[key] = storeInt(key);
        return out;
    }
};

TEST_F(ItemShopPlay, BuyingEveryItemPaysForItOnce)
{
    seedStore("simUserPointCount", 200);
    seedStore("simStaminaMax", 8);
    seedStore("simNowStamina", 8);
    ASSERT_TRUE(openShop());
    struct Step {
        std::string rowButton;
        Stored changes;
    };
    // The values are totals after the step, not differences, so the order matters. Points go 200,
    // 195, 170, 120, 90 for prices of 5, 25, 50 and 30; stamina items go 1, 1 + 6 = 7, 7 + 13 =
    // 20.
    const std::vector<Step> steps = {
        {"buyItemBtn0101", {{"simUserPointCount", 195}, {"simItemStamina", 1}}},
        {"buyItemBtn0102", {{"simUserPointCount", 170}, {"simItemStamina", 7}}},
        {"buyItemBtn0103", {{"simUserPointCount", 120}, {"simItemStamina", 20}}},
        {"buyItemBtn02", {{"simUserPointCount", 90}, {"simItemStaminaUP", 1}}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.rowButton);
        // Starts from the values just before the purchase, so the keys that the step does not list
        // must come out unchanged.
        Stored expected = read();
        for (const auto& [key, value] : s.changes)
            expected[key] = value;
        ASSERT_TRUE(confirm(s.rowButton, "buyButton"));
        EXPECT_EQ(read(), expected);
    }
    // The reveal costs 20, taking the points from 90 to 70. The pointer is used again after the
    // purchase, which relies on the row keeping its button nodes.
    engine::Node* buy = charaButton(1, "buyItemBtn");
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(confirm(at(buy), "buyButton"));
    EXPECT_EQ(storeInt("simUserPointCount"), 70);
    EXPECT_EQ(storeInt("simItemCharaOpenChoice01"), 1);
    EXPECT_TRUE(expectText("1个"));
    // Held: its buy is closed, its use open.
    EXPECT_FALSE(static_cast<engine::ControlButton*>(buy)->isEnabled());
    EXPECT_TRUE(static_cast<engine::ControlButton*>(charaButton(1, "useItemBtn"))->isEnabled());
}

TEST_F(ItemShopPlay, WithTooFewPointsNothingOpensAndNothingIsPaid)
{
    // One point short of the 25 that the pack of 6 costs, so this also checks the edge of the
    // price test.
    seedStore("simUserPointCount", 24);
    ASSERT_TRUE(openShop());
    const Stored before = read();
    // The pack of 1 can be bought; the packs of 6 and 13 and the maximum-up cannot.
    for (const char* name : {"buyItemBtn0102", "buyItemBtn0103", "buyItemBtn02"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(tap(name));
        runSeconds(0.3);
        EXPECT_EQ(dialog(), nullptr);
    }
    EXPECT_TRUE(static_cast<engine::ControlButton*>(find("buyItemBtn0101"))->isEnabled());
    EXPECT_EQ(read(), before);
    // Four single packs spend 20 of the 24; the fifth no longer opens.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(confirm("buyItemBtn0101", "buyButton"));
    EXPECT_EQ(storeInt("simUserPointCount"), 4);
    EXPECT_EQ(storeInt("simItemStamina"), 4);
    ASSERT_TRUE(tap("buyItemBtn0101"));
    runSeconds(0.3);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(ItemShopPlay, TwoPressesInOneFrameBuyOnce)
{
    seedStore("simUserPointCount", 100);
    ASSERT_TRUE(openShop());
    // Two taps on the pack's button before a frame: one dialog.
    const std::string pack = at(find("buyItemBtn0102"));
    ASSERT_TRUE(tap(pack));
    ASSERT_TRUE(tap(pack));
    runSeconds(0.3);
    // Counted among the container's children because dialog() returns a single node and could not
    // tell two dialogs from one.
    int dialogs = 0;
    for (engine::Node* child : shop()->getDialogContainer()->getChildren())
        dialogs += dynamic_cast<ItemShop::ItemDialog*>(child) != nullptr;
    EXPECT_EQ(dialogs, 1);
    // Two taps on its buy button before a frame: one purchase.
    const std::string buy = at(find("buyButton"));
    ASSERT_TRUE(tap(buy));
    ASSERT_TRUE(tap(buy));
    frames(1);
    // 100 - 25 = 75 with 6 items; a second purchase would leave 50 and 12.
    EXPECT_EQ(storeInt("simUserPointCount"), 75);
    EXPECT_EQ(storeInt("simItemStamina"), 6);
}

TEST_F(ItemShopPlay, TheStaminaMaximumGoesTo12And16AndNoFurther)
{
    seedStore("simUserPointCount", 100);
    seedStore("simStaminaMax", 8);
    ASSERT_TRUE(openShop());
    // Each round buys one item for 30 and uses it at once, so the held count returns to 0 while
    // simItemUseStaminaUP keeps the number used. Two rounds leave 100 - 60 = 40 points.
    for (int max : {12, 16}) {
        SCOPED_TRACE(max);
        ASSERT_TRUE(confirm("buyItemBtn02", "buyButton"));
        EXPECT_EQ(storeInt("simItemStaminaUP"), 1);
        ASSERT_TRUE(confirm("useItemBtn02", "useButton"));
        EXPECT_EQ(storeInt("simStaminaMax"), max);
        EXPECT_EQ(storeInt("simItemStaminaUP"), 0);
    }
    EXPECT_EQ(storeInt("simItemUseStaminaUP"), 2);
    EXPECT_EQ(storeInt("simUserPointCount"), 40);
    // A third is refused, with the points to pay for it.
    EXPECT_FALSE(static_cast<engine::ControlButton*>(find("buyItemBtn02"))->isEnabled());
    ASSERT_TRUE(tap("buyItemBtn02"));
    runSeconds(0.3);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(storeInt("simUserPointCount"), 40);
    EXPECT_EQ(storeInt("simStaminaMax"), 16);
}

TEST_F(ItemShopPlay, AStaminaItemAtFullStaminaIsKeptWithAMessage)
{
    seedStore("simItemStamina", 2);
    seedStore("simStaminaMax", 8);
    seedStore("simNowStamina", 8);
    ASSERT_TRUE(openShop());
    ASSERT_TRUE(tap("useItemBtn01"));
    runSeconds(0.3);
    // confirm() does not fit here: the refused use closes the dialog with a message instead of
    // showing a done page.
    ASSERT_TRUE(tap("useButton"));
    runSeconds(0.3);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(expectText("体力完全回复了"));
    EXPECT_EQ(storeInt("simItemStamina"), 2);
    EXPECT_EQ(storeInt("simNowStamina"), 8);
}

TEST_F(ItemShopPlay, AnAnswerRevealInUseShowsTheAnswersQuality)
{
    // Exactly the price of one reveal, so the purchase must also work when it leaves 0 points.
    seedStore("simUserPointCount", 20);
    ASSERT_TRUE(openShop());
    ASSERT_TRUE(confirm(at(charaButton(1, "buyItemBtn")), "buyButton"));
    ASSERT_TRUE(confirm(at(charaButton(1, "useItemBtn")), "useButton"));
    EXPECT_EQ(storeInt("simItemUseCharaOpenChoice01"), 1);
    EXPECT_EQ(storeInt("simUserPointCount"), 0);
    EXPECT_TRUE(expectText("0个")) << "in use, no longer waiting to be used";
    EXPECT_FALSE(static_cast<engine::ControlButton*>(charaButton(1, "useItemBtn"))->isEnabled());

    ASSERT_TRUE(openConversation(1));
    for (const char* frame : {"ChoiceBadFrame", "ChoiceGoodFrame", "ChoiceExFrame"})
        EXPECT_TRUE(find(frame) && find(frame)->isVisible()) << frame;
    // Another character's answers stay hidden.
    ASSERT_TRUE(openConversation(2));
    // Passes both for a frame that is missing and for one that exists but is invisible.
    for (const char* frame : {"ChoiceBadFrame", "ChoiceGoodFrame", "ChoiceExFrame"})
        EXPECT_FALSE(find(frame) && find(frame)->isVisible()) << frame;
}

TEST_F(ItemShopPlay, Screenshots)
{
    // 40 points cover the pack of 6, so its dialog can open for the second picture. Character 2
    // already holds a reveal, which puts a held row into the seeded state.
    seedStore("simUserPointCount", 40);
    seedStore("simItemStamina", 3);
    seedStoreBool("simItemCharaOpenChoice02", true);
    ASSERT_TRUE(openShop());
    expectScreenshot("item-shop");
    ASSERT_TRUE(tap("buyItemBtn0102"));
    runSeconds(0.3);
    expectScreenshot("item-shop-buy");
}

} // namespace
