/*
 * Checks the dialog that spends one stamina item, through the stored counts and the calls it
 * makes. hold() writes the item count and stamina, openDialog() then creates the dialog with
 * Home::refill as its use handler, and a tap on the use button is judged by the store, the number
 * of refills, the events and the sounds. hold() has to come first, because the count label and the
 * button state are checked as soon as the dialog is open.
 */
#include "DialogFixture.h"
#include "GameDialog/MainUseItemDialog.h"
#include "GameDialog/MainUseItemDialogCreator.h"

#include "support/engine/StoreFileLock.h"

#include "engine/scene/Label.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Dialog::MainUseItemDialog;

// Plays the part of the screen behind the dialog: it counts the calls and fills stamina to 8, the
// same maximum that hold() stores.
struct Home : engine::Ref {
    void refill()
    {
        ++refills;
        engine::KeyValueStore::getInstance().setIntegerForKey("simNowStamina", 8);
    }
    int refills = 0;
};

class StaminaItemDialogTest : public gametest::DialogFixture {
protected:
    // The maximum is fixed at 8, so a stamina of 2 is below full and 8 is full.
    static void hold(int items, int stamina)
    {
        auto& kv = engine::KeyValueStore::getInstance();
        kv.setIntegerForKey("simItemStamina", items);
        kv.setIntegerForKey("simNowStamina", stamina);
        kv.setIntegerForKey("simStaminaMax", 8);
    }
    static int stored(const char* key) { return engine::KeyValueStore::getInstance().getIntegerForKey(key, 0); }
    MainUseItemDialog* openDialog()
    {
        MainUseItemDialog* dialog = Dialog::MainUseItemDialogCreator::createLayer();
        if (dialog)
            dialog->setCallBackHandlerUse(&home, &Home::refill);
        return open(dialog);
    }
    // A fixture member, so the handler's target lasts for the whole test body.
    Home home;
};

TEST_F(StaminaItemDialogTest, WithNoItemTheCountReadsZeroAndTheUseButtonIsOff)
{
    hold(0, 2);
    MainUseItemDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCountLabel()->getString(), "0个");
    EXPECT_FALSE(dialog->getUseButton()->isEnabled());
    EXPECT_EQ(dialog->getUseButton()->getColor(), engine::Color3B(166, 166, 166));
    tap(dialog->getUseButton());
    EXPECT_EQ(home.refills, 0);
    EXPECT_EQ(stored("simItemStamina"), 0);
}

TEST_F(StaminaItemDialogTest, BelowFullStaminaOneItemIsSpentAndTheHomeRefills)
{
    hold(3, 2);
    MainUseItemDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCountLabel()->getString(), "3个");
    // Drops earlier sounds, so that effects() below holds those of the tap alone.
    audio->clearCalls();
    tap(dialog->getUseButton());
    EXPECT_EQ(stored("simItemStamina"), 2);
    EXPECT_EQ(stored("simTotalUseStaminaMaxUp"), 1);
    EXPECT_EQ(home.refills, 1);
    EXPECT_EQ(events(), std::vector<std::string>{"Item/Use/itemStamina"});
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/button00.mp3"});
    EXPECT_TRUE(find(dialog, "doneText")->isVisible()) << "the done page";
    EXPECT_EQ(dialog->getCountLabel()->getString(), "2个");
}

// The use event is recorded even though the item count stays at 3, so that event does not prove an
// item was spent.
TEST_F(StaminaItemDialogTest, AtFullStaminaNothingIsSpentTheMessageIsAskedForAndTheDialogGoes)
{
    hold(3, 8);
    gametest::PostRecorder posts({"SimItemSetStatusPowerMaxError"});
    MainUseItemDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // Only the scene holds the dialog: the press hides it and the handler goes on safely.
    tap(dialog->getUseButton());
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(stored("simItemStamina"), 3);
    EXPECT_EQ(home.refills, 0);
    EXPECT_EQ(posts.count("SimItemSetStatusPowerMaxError"), 1u);
    EXPECT_EQ(events(), std::vector<std::string>{"Item/Use/itemStamina"});
}

TEST_F(StaminaItemDialogTest, TheLastItemIsSpentOnceHoweverOftenTheButtonIsPressed)
{
    hold(1, 2);
    MainUseItemDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // Replaces the handler that openDialog() has set with an empty one.
    dialog->setCallBackHandlerUse(VoidCallBackHandler()); // a screen without a home header
    engine::LogCapture log;
    // Calling the handler directly bypasses the disabled button, so the count itself has to stop
    // the second use: 1 goes to 0 and stays there. The log line appears once because only the call
    // that spends gets as far as the handler.
    dialog->__onBegin(nullptr, 32);
    dialog->__onBegin(nullptr, 32);
    EXPECT_EQ(stored("simItemStamina"), 0) << "never below 0";
    EXPECT_EQ(log.count("__onBegin:: non _handler"), 1u);
    EXPECT_FALSE(dialog->getUseButton()->isEnabled());
}

TEST_F(StaminaItemDialogTest, CancelAndCloseBothCloseWithTheCancelSound)
{
    for (const char* button : {"cancelButton", "closeButton"}) {
        hold(2, 2);
        MainUseItemDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        audio->clearCalls();
        tap(find(dialog, button));
        EXPECT_EQ(layer->getChildrenCount(), 0u) << button;
        EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/cancell.mp3"}) << button;
        EXPECT_EQ(stored("simItemStamina"), 2) << button;
    }
}

TEST_F(StaminaItemDialogTest, AnItemThatCannotBeSpentRefillsNothing)
{
    hold(2, 2);
    MainUseItemDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    engine::LogCapture log;
    {
        // The lock makes the store's write fail during the tap. The inner block releases it before
        // the checks read the store again.
        enginetest::StoreFileLock lock(engine::KeyValueStore::getInstance());
        ASSERT_TRUE(lock.held());
        tap(dialog->getUseButton());
    }
    EXPECT_EQ(home.refills, 0);
    EXPECT_EQ(stored("simItemStamina"), 2);
    EXPECT_EQ(log.count("the stamina item was not spent"), 1u);
    EXPECT_FALSE(find(dialog, "doneText")->isVisible());
}

} // namespace
