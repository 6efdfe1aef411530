/*
 * Drives the item shop's dialog through buying and using, and checks what ends up in the key-value
 * store, which page the dialog shows and which analytics events and notifications go out. The
 * table tests seed the store, take a snapshot, press one button and expect the snapshot with just
 * the listed changes laid over it. Other tests refuse store writes through a file lock, press
 * twice, or press from inside the confirm, to show that a buy is carried out whole and once. The
 * rules for packs and maximum-ups are checked on their own at the end.
 */
#include "Common/DataManager.h"
#include "Common/GameSettings.h"
#include "Common/PointManager.h"
#include "GameDialog/ItemDialog.h"
#include "GameDialog/ItemDialogCreator.h"
#include "GameDialog/ItemRules.h"
#include "game/GameItems/WidgetTest.h"
#include "support/engine/StoreFileLock.h"

#include <climits>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>
#include <map>
#include <string>
#include <vector>

namespace {

using ItemShop::BuyConfirmation;
using ItemShop::ItemDialog;
using ItemShop::itemBuyAndUseKey;
using ItemShop::UseConfirmation;
using Item = SimSettingConst::ItemType;

// The stored values a case reads back, by key.
using Stored = std::map<std::string, int>;

class ItemDialogTest : public gametest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        java.record(GameSettings::kMainActivityClass, "trackEvent",
                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        data = common::DataManager::getInstance();
        // Stamina starts full, 8 of 8, so a case that needs a stamina item to be used must first
        // lower it.
        data->setStaminaMax(8);
        data->setNowStamina(8);
    }

    ItemDialog* open(const itemBuyAndUseKey& record)
    {
        ItemDialog* dialog = ItemShop::ItemDialogCreator::createLayer(record);
        // EXPECT and an early return stand in for ASSERT, which cannot be used in a function that
        // returns a value.
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        layer->addChild(dialog);
        frame(0.25f);
        return dialog;
    }
    // A missing dialog, base or button gives null, and shown() then reports false, so a missing
    // button and a hidden one look the same to the tests.
    static engine::ControlButton* button(ItemDialog* dialog, const std::string& name)
    {
        engine::Node* base = dialog ? dialog->getDialogBase() : nullptr;
        return base ? base->getChildByName<engine::ControlButton*>(name) : nullptr;
    }
    static bool shown(ItemDialog* dialog, const std::string& name)
    {
        engine::ControlButton* b = button(dialog, name);
        return b && b->isVisible();
    }
    Stored read(const std::vector<std::string>& keys) const
    {
        Stored out;
        // A key that was never stored reads as 0, so snapshots do not tell it from a stored 0.
        for (const std::string& key : keys)
            out[key] = engine::KeyValueStore::getInstance().getIntegerForKey(key, 0);
        return out;
    }

    // The labels of the analytics events ("Item", action, label) sent so far.
    std::vector<std::string> events(const std::string& action) const
    {
        std::vector<std::string> out;
        // The checks run left to right: name and argument count come first, so args is not indexed
        // past its end and std::get meets the strings trackEvent passes.
        for (const engine::JavaCall& call : java.calls())
            if (call.name == "trackEvent" && call.args.size() == 3 &&
                std::get<std::string>(call.args[0]) == "Item" && std::get<std::string>(call.args[1]) == action)
                out.push_back(std::get<std::string>(call.args[2]));
        return out;
    }

    common::DataManager* data = nullptr;
    gametest::JavaRecorder java;
};

// All of these are compared after the press, so a change to a value the case does not list fails
// too. Items held (simItemStaminaUP) and items in use (simItemUseStaminaUP) are kept under
// separate keys.
const std::vector<std::string> kKeys = {"simUserPointCount",    "simItemStamina",           "simItemStaminaUP",
                                        "simItemUseStaminaUP",  "simItemAllOpenChoice",     "simItemCharaOpenChoice04",
                                        "simStaminaMax",        "simNowStamina",            "simTotalUseStaminaMaxUp",
                                        "simItemUseAllOpenChoice", "simItemUseCharaOpenChoice04"};

TEST_F(ItemDialogTest, ABuyPaysAndGrantsTogetherOrNotAtAll)
{
    struct Case {
        const char* what;
        // Seeding is a function because the whole table is built first; each seed runs just before
        // its own case and sets the values that case depends on.
        std::function<void()> seed;
        itemBuyAndUseKey record;
        Stored changes;     // what the buy changes; empty: nothing is bought
        const char* label;  // the "Buy" event's label
    };
    auto seed = [this](int points, int kept = 0, int used = 0) {
        return [=, this] {
            common::PointManager::setPoint(points);
            data->setItemStaminaAppear(0);
            data->setKeepItemStaminaUpAppear(kept);
            data->setItemStaminaUpAppear(used);
        };
    };
    // A record holds the character number, price, item type, question, two strings and the pack's
    // place, counted from 0. Where the last is left out, a stamina item belongs to no pack and
    // cannot be bought. Order matters: seed() does not reset reveals, so character 4's reveal must
    // be bought before the case that finds it already held.
    const std::vector<Case> cases = {
        {"pack of 1", seed(100), {0, 5, Item::ItemTypeStamina, BuyConfirmation, "", "", 0},
         {{"simUserPointCount", 95}, {"simItemStamina", 1}}, "itemStamina01"},
        {"pack of 6", seed(100), {0, 25, Item::ItemTypeStamina, BuyConfirmation, "", "", 1},
         {{"simUserPointCount", 75}, {"simItemStamina", 6}}, "itemStamina06"},
        {"pack of 13", seed(100), {0, 50, Item::ItemTypeStamina, BuyConfirmation, "", "", 2},
         {{"simUserPointCount", 50}, {"simItemStamina", 13}}, "itemStamina13"},
        // The pack is known by its place in the shop, whatever the table prices an item at.
        {"pack of 6 at another price", seed(100), {0, 35, Item::ItemTypeStamina, BuyConfirmation, "", "", 1},
         {{"simUserPointCount", 65}, {"simItemStamina", 6}}, "itemStamina06"},
        {"pack of 6 with exactly its price", seed(25), {0, 25, Item::ItemTypeStamina, BuyConfirmation, "", "", 1},
         {{"simUserPointCount", 0}, {"simItemStamina", 6}}, "itemStamina06"},
        {"pack of 6 one point short", seed(24), {0, 25, Item::ItemTypeStamina, BuyConfirmation, "", "", 1}, {}, ""},
        {"stamina items of no pack", seed(100), {0, 5, Item::ItemTypeStamina, BuyConfirmation, "", ""}, {}, ""},
        {"first maximum-up", seed(100), {0, 30, Item::ItemTypeStaminaUp, BuyConfirmation, "", ""},
         {{"simUserPointCount", 70}, {"simItemStaminaUP", 1}}, "itemStaminaUP"},
        {"second maximum-up", seed(100, 1, 0), {0, 30, Item::ItemTypeStaminaUp, BuyConfirmation, "", ""},
         {{"simUserPointCount", 70}, {"simItemStaminaUP", 2}}, "itemStaminaUP"},
        {"second maximum-up after one used", seed(100, 0, 1), {0, 30, Item::ItemTypeStaminaUp, BuyConfirmation, "", ""},
         {{"simUserPointCount", 70}, {"simItemStaminaUP", 1}}, "itemStaminaUP"},
        // The rows' rule: two over the whole game, kept or used.
        {"third maximum-up, two used", seed(100, 0, 2), {0, 30, Item::ItemTypeStaminaUp, BuyConfirmation, "", ""}, {}, ""},
        {"third maximum-up, two kept", seed(100, 2, 0), {0, 30, Item::ItemTypeStaminaUp, BuyConfirmation, "", ""}, {}, ""},
        {"third maximum-up, one of each", seed(100, 1, 1), {0, 30, Item::ItemTypeStaminaUp, BuyConfirmation, "", ""}, {}, ""},
        {"every character's reveal", seed(100), {0, 100, Item::ItemTypeAllOpenChoice, BuyConfirmation, "", ""},
         {{"simUserPointCount", 0}, {"simItemAllOpenChoice", 1}}, "itemAllOpenChoice"},
        {"character 4's reveal", seed(100), {4, 20, Item::ItemTypeCharaOpenChoice, BuyConfirmation, "", ""},
         {{"simUserPointCount", 80}, {"simItemCharaOpenChoice04", 1}}, "itemChara04OpenChoice"},
        {"character 4's reveal held", [&] { seed(100)(); data->setItemCharaOpenChoice(4); },
         {4, 20, Item::ItemTypeCharaOpenChoice, BuyConfirmation, "", ""}, {}, ""},
        {"no such character", seed(100), {9, 20, Item::ItemTypeCharaOpenChoice, BuyConfirmation, "", ""}, {}, ""},
        {"a negative price", seed(100), {0, -5, Item::ItemTypeStamina, BuyConfirmation, "", "", 0}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.seed();
        const Stored before = read(kKeys);
        java.clear();
        gametest::PostRecorder posts({"SimItemUpdateItem"});
        ItemDialog* dialog = open(c.record);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(shown(dialog, "buyButton"));
        tap(button(dialog, "buyButton"));

        Stored expected = before;
        // For the pack of 6 this sets points to 100 - 25 = 75 and items to 0 + 6 = 6; the other
        // nine keys keep their old values.
        for (const auto& [key, value] : c.changes)
            expected[key] = value;
        EXPECT_EQ(read(kKeys), expected);
        const bool bought = !c.changes.empty();
        // A buy shows its done page; one that did not happen stays on its question.
        EXPECT_EQ(shown(dialog, "okButton"), bought);
        EXPECT_EQ(shown(dialog, "buyButton"), !bought);
        EXPECT_EQ(events("Buy"), bought ? std::vector<std::string>{c.label} : std::vector<std::string>{});
        EXPECT_EQ(posts.count("SimItemUpdateItem"), 1u) << "the shop redraws after every confirm";
        dialog->removeFromParent();
        frame(0);
    }
}

TEST_F(ItemDialogTest, ABuyTheStoreRefusesTakesNoPointsAndGivesNothing)
{
    common::PointManager::setPoint(100);
    const Stored before = read(kKeys);
    ItemDialog* dialog = open({0, 25, Item::ItemTypeStamina, BuyConfirmation, "", "", 1});
    ASSERT_NE(dialog, nullptr);
    {
        // The lock lasts until the end of this block, so the press inside cannot write and the one
        // after it can.
        enginetest::StoreFileLock lock(engine::KeyValueStore::getInstance());
        tap(button(dialog, "buyButton"));
        EXPECT_TRUE(shown(dialog, "buyButton")) << "still asking";
    }
    EXPECT_EQ(read(kKeys), before);
    EXPECT_TRUE(events("Buy").empty());

    // Once the store writes again the same press buys, once.
    tap(button(dialog, "buyButton"));
    EXPECT_EQ(common::PointManager::getPoint(), 75);
    EXPECT_EQ(data->isItemStaminaAppear(), 6);
}

TEST_F(ItemDialogTest, TwoPressesInOneFrameBuyOnce)
{
    common::PointManager::setPoint(100);
    ItemDialog* dialog = open({0, 25, Item::ItemTypeStamina, BuyConfirmation, "", "", 1});
    ASSERT_NE(dialog, nullptr);
    engine::ControlButton* buy = button(dialog, "buyButton");
    ASSERT_NE(buy, nullptr);
    // Both touches reach the dialog before the next frame.
    tap(buy);
    tap(buy);
    frame(1.0f / 60);
    // A second buy would leave 50 points and 12 items.
    EXPECT_EQ(common::PointManager::getPoint(), 75);
    EXPECT_EQ(data->isItemStaminaAppear(), 6);
    EXPECT_EQ(events("Buy").size(), 1u);
}

TEST_F(ItemDialogTest, APressWhileABuyIsCarriedOutDoesNothing)
{
    common::PointManager::setPoint(100);
    engine::RefPtr<ItemDialog> dialog(open({0, 5, Item::ItemTypeStamina, BuyConfirmation, "", "", 0}));
    ASSERT_TRUE(dialog);
    // The shop hears of the buy inside the confirm; a press that arrives then is refused.
    int presses = 0;
    struct Listener : engine::Ref {};
    engine::RefPtr<Listener> listener(new Listener);
    // A new Ref starts with one reference and RefPtr adds its own; releasing the first leaves
    // RefPtr as sole owner.
    listener->release();
    engine::NotificationCenter::getInstance().addObserver(listener.get(), "SimItemUpdateItem", [&](engine::Ref*) {
        ++presses;
        EXPECT_TRUE(dialog->isBusy());
        // Re-enters the confirm handler while the first call is still running. The busy state must
        // turn it away before it buys or posts; otherwise this observer would be called again.
        dialog->__onBegin(nullptr, 0);
    });
    dialog->__onBegin(nullptr, 0);
    // The observer's lambda refers to locals of this test, so it is removed before they go out of
    // scope.
    engine::NotificationCenter::getInstance().removeAllObservers(listener.get());
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(dialog->isBusy());
    // One pack at 5: 100 - 5 = 95. A second would give 90 and two items.
    EXPECT_EQ(common::PointManager::getPoint(), 95);
    EXPECT_EQ(data->isItemStaminaAppear(), 1);
}

TEST_F(ItemDialogTest, UsingAnItem)
{
    struct Case {
        const char* what;
        std::function<void()> seed;
        itemBuyAndUseKey record;
        Stored changes;
        const char* label;
    };
    // As with buying, the cases share one store. The last case has an empty seed: it counts on the
    // case before it to have put character 4's reveal in use, so the two must stay in this order.
    const std::vector<Case> cases = {
        {"a stamina item below the maximum", [&] { data->setItemStaminaAppear(2); data->setNowStamina(3); },
         {0, 5, Item::ItemTypeStamina, UseConfirmation, "", ""},
         {{"simItemStamina", 1}, {"simNowStamina", 8}, {"simTotalUseStaminaMaxUp", 1}}, "itemStamina"},
        {"a stamina item with none held", [&] { data->setItemStaminaAppear(0); data->setNowStamina(3); },
         {0, 5, Item::ItemTypeStamina, UseConfirmation, "", ""}, {}, ""},
        {"a maximum-up at 12", [&] { data->setKeepItemStaminaUpAppear(1); data->setItemStaminaUpAppear(1);
                                     // One use moves the item from kept (1 to 0) to used (1 to 2)
                                     // and raises the maximum by 4, from 12 to 16. Current stamina
                                     // is not refilled and stays at 5, unlike with a stamina item,
                                     // which fills 3 up to 8.
                                     data->setStaminaMax(12); data->setNowStamina(5); },
         {0, 30, Item::ItemTypeStaminaUp, UseConfirmation, "", ""},
         {{"simItemStaminaUP", 0}, {"simItemUseStaminaUP", 2}, {"simStaminaMax", 16}}, "itemStaminaUP"},
        {"a maximum-up with none kept", [&] { data->setKeepItemStaminaUpAppear(0); },
         {0, 30, Item::ItemTypeStaminaUp, UseConfirmation, "", ""}, {}, ""},
        {"every character's reveal", [&] { data->setItemAllOpenChoice(); },
         {0, 100, Item::ItemTypeAllOpenChoice, UseConfirmation, "", ""}, {{"simItemUseAllOpenChoice", 1}},
         "itemAllOpenChoice"},
        {"character 4's reveal", [&] { data->setItemCharaOpenChoice(4); },
         {4, 20, Item::ItemTypeCharaOpenChoice, UseConfirmation, "", ""}, {{"simItemUseCharaOpenChoice04", 1}},
         "itemChara04OpenChoice"},
        {"character 4's reveal in use", [&] {},
         {4, 20, Item::ItemTypeCharaOpenChoice, UseConfirmation, "", ""}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.seed();
        const Stored before = read(kKeys);
        java.clear();
        ItemDialog* dialog = open(c.record);
        ASSERT_NE(dialog, nullptr);
        tap(button(dialog, "useButton"));
        Stored expected = before;
        for (const auto& [key, value] : c.changes)
            expected[key] = value;
        EXPECT_EQ(read(kKeys), expected);
        const bool used = !c.changes.empty();
        EXPECT_EQ(shown(dialog, "okButton"), used);
        EXPECT_EQ(events("Use"), used ? std::vector<std::string>{c.label} : std::vector<std::string>{});
        dialog->removeFromParent();
        frame(0);
    }
}

TEST_F(ItemDialogTest, AStaminaItemAtFullStaminaIsKeptAndTheDialogGoes)
{
    data->setItemStaminaAppear(2);
    data->setNowStamina(8);
    gametest::PostRecorder posts({"SimItemSetStatusPowerMaxError", "SimItemUpdateItem"});
    ItemDialog* dialog = open({0, 5, Item::ItemTypeStamina, UseConfirmation, "", ""});
    ASSERT_NE(dialog, nullptr);
    engine::ControlButton* use = button(dialog, "useButton");
    // The layer held the last reference: hiding frees the dialog inside its own handler,
    // which must still finish (run under the address sanitizer).
    tap(use);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // The order counts: the error goes out before the shop is told to redraw.
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"SimItemSetStatusPowerMaxError", "SimItemUpdateItem"}));
    EXPECT_EQ(data->isItemStaminaAppear(), 2);
    EXPECT_EQ(data->getTotalUseStaminaMaxUp(), 0);
    // The item is kept, yet the press still sends a "Use" event; with no item held, as in
    // UsingAnItem, none is sent.
    EXPECT_EQ(events("Use"), std::vector<std::string>{"itemStamina"});
    frame(0);
}

TEST_F(ItemDialogTest, AUseTheStoreRefusesChangesNothing)
{
    // Using a maximum-up changes three stored values: kept, used and maximum. With the store
    // refusing, none of them may move, and the question stays up for another try.
    data->setKeepItemStaminaUpAppear(1);
    data->setStaminaMax(8);
    const Stored before = read(kKeys);
    ItemDialog* dialog = open({0, 30, Item::ItemTypeStaminaUp, UseConfirmation, "", ""});
    ASSERT_NE(dialog, nullptr);
    {
        enginetest::StoreFileLock lock(engine::KeyValueStore::getInstance());
        tap(button(dialog, "useButton"));
    }
    EXPECT_EQ(read(kKeys), before);
    EXPECT_TRUE(shown(dialog, "useButton"));
}

TEST(ItemRulesTest, OneRuleForTheMaximumUpAndThePacks)
{
    using ItemShop::ItemRules;
    // At most two maximum-ups over both arguments together: 1 + 0 may buy one more, 1 + 1 may not,
    // and a negative count is refused.
    EXPECT_TRUE(ItemRules::canBuyStaminaUp(0, 0));
    EXPECT_TRUE(ItemRules::canBuyStaminaUp(1, 0));
    EXPECT_TRUE(ItemRules::canBuyStaminaUp(0, 1));
    EXPECT_FALSE(ItemRules::canBuyStaminaUp(1, 1));
    EXPECT_FALSE(ItemRules::canBuyStaminaUp(0, 2));
    EXPECT_FALSE(ItemRules::canBuyStaminaUp(2, 0));
    EXPECT_FALSE(ItemRules::canBuyStaminaUp(-1, 0));
    // The second argument is the price of one item. Pack 2 costs ten times that, 10 * 5 = 50,
    // though it holds 13 items.
    EXPECT_EQ(ItemRules::packPrice(2, 5), 50);
    // Ten times INT_MAX / 2 does not fit an int, so the price stops at INT_MAX instead of wrapping
    // to a small or negative one.
    EXPECT_EQ(ItemRules::packPrice(2, INT_MAX / 2), INT_MAX);
    // Packs are numbered 0 to 2. Past the end the price is 0, and below the start the item count
    // is 0.
    EXPECT_EQ(ItemRules::packPrice(3, 5), 0);
    EXPECT_EQ(ItemRules::packItems(-1), 0);
}

} // namespace
