/*
 * Walks the name dialog through its views as a player would: type a name, decide, confirm, end.
 * Typing is checked when the box is left, deciding moves to the confirmation view, and the confirm
 * there stores simUserName. From that view the player may go back, but not after the name is
 * stored. First entry and change mode differ in the view they begin on, the name offered, and
 * whether a loading popup is asked for.
 */
#include "DialogFixture.h"
#include "GameDialog/MyProfileDialog.h"
#include "GameDialog/MyProfileDialogCreator.h"

#include "support/engine/StoreFileLock.h"

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Label.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Dialog::MyProfileDialog;
using Dialog::MyProfileDialogCreator;

// Stands in for the screen that opened the dialog and counts how often it is told of the close.
struct Host : engine::Ref {
    void closed(engine::Ref*) { ++closes; }
    int closes = 0;
};

class NameDialogTest : public gametest::DialogFixture {
protected:
    MyProfileDialog* openDialog(Dialog::MyProfileTimeline mode)
    {
        MyProfileDialog* dialog = MyProfileDialogCreator::createLayer(mode);
        EXPECT_NE(dialog, nullptr);
        if (dialog)
            dialog->setCallBackHandlerClose(&host, &Host::closed);
        return open(dialog);
    }
    // Types into the box and presses return, as the player does.
    static void typeName(MyProfileDialog* dialog, const std::string& text)
    {
        engine::EditBox* box = dialog->getEditBox();
        // A failed ASSERT in this helper returns from the helper only; the calling test goes on.
        ASSERT_NE(box, nullptr);
        tap(box);
        ASSERT_TRUE(box->isEditing());
        // With empty text nothing is inserted: the box is entered and left untouched.
        if (!text.empty())
            box->insertText(text);
        box->pressReturn();
    }
    void press(MyProfileDialog* dialog, const char* name) { tap(find(dialog, name)); }
    // The view shown, by its timeline's name; the title of that view is the one visible.
    static std::string timeline(MyProfileDialog* dialog)
    {
        // Indexed by view mode, 1 to 4. Slot 0 only fills the gap and is never read, since the
        // range check below returns first.
        static const char* const titles[] = {"titleEntry", "titleEntry", "titleChange", "titleDetail", "titleEnd"};
        const int view = dialog->getViewMode();
        if (view < 1 || view > 4)
            return "?";
        engine::Node* title = find(dialog, titles[view]);
        // Returning a text and not failing here lets the caller's EXPECT_EQ print what was wrong
        // next to the view it wanted.
        if (!title || !title->isVisible())
            return "title not shown";
        return MyProfileDialog::timelineName(view);
    }
    static std::string storedName() { return engine::KeyValueStore::getInstance().getStringForKey("simUserName", ""); }

    Host host;
};

TEST_F(NameDialogTest, FirstEntryOffersTheDefaultNameAndConfirmingWithoutTypingStoresIt)
{
    MyProfileDialog* dialog = openDialog(Dialog::SetProf);
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<MyProfileDialog> keep(dialog); // looked at after it closed
    EXPECT_EQ(timeline(dialog), "setProfTimeline");
    ASSERT_NE(dialog->getEditBox(), nullptr);
    EXPECT_EQ(dialog->getEditBox()->getPlaceHolder(), "羽奈");
    EXPECT_TRUE(dialog->isNameValid());
    // Nothing was typed, so the name offered as place holder becomes the name to confirm.
    press(dialog, "decisionBtn");
    EXPECT_EQ(timeline(dialog), "detailTimeline");
    EXPECT_FALSE(dialog->getEditBox()->isVisible());
    EXPECT_EQ(dialog->getUserNameLabel()->getString(), "羽奈");
    press(dialog, "beginButton");
    EXPECT_EQ(storedName(), "羽奈");
    EXPECT_EQ(timeline(dialog), "setEndTimeline");
    audio->clearCalls();
    press(dialog, "endButton");
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(host.closes, 1) << "the opener's close handler (the prologue) runs";
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/cancell.mp3"});
}

TEST_F(NameDialogTest, TheNameTypedIsCheckedWhenTheBoxIsLeft)
{
    struct Case {
        const char* typed;
        bool valid;
        const char* entered;
    } const cases[] = {
        {"ゆうき", true, "ゆうき"},        {"Yuki", true, "Yuki"},
        {"abcdefghijk", false, "abcdefghijk"}, // eleven characters
        {"优希", false, "优希"},             // characters the check refuses
        {"", true, "羽奈"},                  // nothing typed: the name shown stays
    };
    for (const Case& c : cases) {
        MyProfileDialog* dialog = openDialog(Dialog::SetProf);
        ASSERT_NE(dialog, nullptr);
        typeName(dialog, c.typed);
        EXPECT_EQ(dialog->isNameValid(), c.valid) << c.typed;
        // The refused text is still kept as the entered name; the valid flag and the disabled
        // button hold it back.
        EXPECT_EQ(dialog->getEnteredName(), c.entered) << c.typed;
        engine::ControlButton* decision = dialog->getDecisionButton();
        ASSERT_NE(decision, nullptr);
        EXPECT_EQ(decision->isEnabled(), c.valid) << c.typed;
        // Red falls from 255 to 166 when the button is greyed out.
        EXPECT_EQ(decision->getColor().r, c.valid ? 255 : 166) << c.typed;
        // Pressed in the refused cases too: the disabled button must leave the entry view in
        // place.
        press(dialog, "decisionBtn");
        EXPECT_EQ(timeline(dialog), c.valid ? "detailTimeline" : "setProfTimeline") << c.typed;
        dialog->removeFromParent();
    }
}

TEST_F(NameDialogTest, TheConfirmationCanGoBackUntilTheNameIsStoredOnce)
{
    MyProfileDialog* dialog = openDialog(Dialog::SetProf);
    ASSERT_NE(dialog, nullptr);
    typeName(dialog, "Yuki");
    press(dialog, "decisionBtn");
    press(dialog, "backButton");
    EXPECT_EQ(timeline(dialog), "setProfTimeline");
    EXPECT_TRUE(dialog->getEditBox()->isVisible());
    press(dialog, "decisionBtn");
    press(dialog, "beginButton");
    EXPECT_EQ(storedName(), "Yuki");
    // After the store the way back is closed and a second confirm stores nothing more.
    engine::KeyValueStore::getInstance().setStringForKey("simUserName", "other");
    // The handlers are called directly, past the buttons, so the dialog's own state has to refuse
    // them. A second store would replace "other" with "Yuki".
    dialog->__onEnd(nullptr, 0);
    dialog->__onBegin(nullptr, 0);
    EXPECT_EQ(timeline(dialog), "setEndTimeline");
    EXPECT_EQ(storedName(), "other");
    EXPECT_TRUE(audio->calls().empty() || effects().empty()) << "confirming plays no sound";
}

TEST_F(NameDialogTest, ChangeModeShowsTheStoredNameAndAsksForTheLoadingPopupAroundTheChange)
{
    // Stored before the dialog is created, which then offers it in the box.
    engine::KeyValueStore::getInstance().setStringForKey("simUserName", "さくら");
    gametest::PostRecorder posts({"SimShowLoading", "SimCloseLoading"});
    MyProfileDialog* dialog = openDialog(Dialog::Change);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(timeline(dialog), "changeTimeline");
    EXPECT_EQ(dialog->getEditBox()->getPlaceHolder(), "さくら");
    typeName(dialog, "");
    EXPECT_EQ(dialog->getEnteredName(), "さくら") << "an empty box keeps the stored name";
    // Typing again into the same dialog replaces the kept name.
    typeName(dialog, "ハナ");
    press(dialog, "decisionBtn");
    press(dialog, "beginButton");
    EXPECT_EQ(storedName(), "ハナ");
    // Exactly one of each, and show before close, so no popup is left standing.
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"SimShowLoading", "SimCloseLoading"}));
    EXPECT_EQ(timeline(dialog), "setEndTimeline");
}

TEST_F(NameDialogTest, FirstEntryAsksForNoLoadingPopup)
{
    gametest::PostRecorder posts({"SimShowLoading", "SimCloseLoading"});
    MyProfileDialog* dialog = openDialog(Dialog::SetProf);
    ASSERT_NE(dialog, nullptr);
    press(dialog, "decisionBtn");
    press(dialog, "beginButton");
    EXPECT_TRUE(posts.posts.empty());
}

TEST_F(NameDialogTest, ANameThatCannotBeStoredIsNotConfirmed)
{
    MyProfileDialog* dialog = openDialog(Dialog::SetProf);
    ASSERT_NE(dialog, nullptr);
    typeName(dialog, "Yuki");
    press(dialog, "decisionBtn");
    {
        enginetest::StoreFileLock lock(engine::KeyValueStore::getInstance());
        // If the lock were not held, the write would succeed and the case would test nothing, so
        // it stops here.
        ASSERT_TRUE(lock.held());
        press(dialog, "beginButton");
    }
    // The dialog stays on the confirmation, so the same press can be tried again once the lock is
    // gone.
    EXPECT_EQ(timeline(dialog), "detailTimeline");
    press(dialog, "beginButton");
    EXPECT_EQ(storedName(), "Yuki");
    EXPECT_EQ(timeline(dialog), "setEndTimeline");
}

} // namespace
