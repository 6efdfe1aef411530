/*
 * Drives the end-of-route dialog of character 2 from a seeded store: which form and sound it opens
 * with, when a first clear is stored, what a restart resets and keeps, and how cancel closes it.
 * The bad endings are requested with a tagged post, the happy one by a direct call on the main
 * screen. The short waits are part of the checks, since the dialog opens, resets and closes over
 * several frames.
 */
#include "RouteTest.h"

#include "Common/GameCommon.h"
#include "Common/GameManager.h"
#include "GameDialog/BadDialog.h"
#include "ScriptRunner.h"

#include <gtest/gtest.h>

namespace {

using gametest::RouteTest;

// Character 2's route ended badly: its end flag, affection and answers stand.
class EndOfRoute : public RouteTest {
protected:
    void SetUp() override
    {
        RouteTest::SetUp();
        seedStoreBool("simChara02BadEnd01Clear", true);
        // The current and the best affection differ so that a restart shows its effect on each: 42
        // falls to 0 while 60 stays.
        seedStoreFloat("simChara02Param", 42.0f);
        seedStoreFloat("simChara02MaxParam", 60.0f);
        seedStore("simChara02QuestionNo", 4);
        seedStore("simUserChoiceChara02QuestionNo01", "AnswerGood");
        seedStore("simUserChoiceTimeChara02QuestionNo01", kStart - 600);
        // Ending 2 already has its first clear and ending 1 has none seeded, which gives the tests
        // both cases.
        seedStoreBool("simChara02BadEnd02FirstClear", true);
    }
    // Null when no such dialog is open, so the tests use it for presence and absence alike. Ask
    // again after a wait instead of keeping the pointer, because the dialog may have closed
    // meanwhile.
    Dialog::BadDialog* dialog() const { return dynamic_cast<Dialog::BadDialog*>(find("Dialog::BadDialog")); }
};

TEST_F(EndOfRoute, BadEndingOnHomeOpensTheBadFormWithItsSoundAndStoresNoFirstClear)
{
    ASSERT_TRUE(reachHome());
    postTagged("SimViewCharaEd01", 2);
    runSeconds(0.5);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isBadEnd());
    EXPECT_EQ(dialog()->getRelationId(), 2);
    EXPECT_TRUE(find("badEndTitle") && runner().isShown("badEndTitle"));
    EXPECT_FALSE(runner().isShown("happyEndTitle"));
    EXPECT_EQ(effectCount("Sounds/badend.mp3"), 1);
    // First clears are stored only in the messenger and the conversation.
    EXPECT_FALSE(storeBool("simChara02BadEnd01FirstClear"));
}

TEST_F(EndOfRoute, BadEndingInTheConversationViewStoresItsFirstClearOnce)
{
    ASSERT_TRUE(reachHome());
    // Sets only the view type; no conversation is opened here. The first clear depends on this
    // value, as the test above shows by leaving it alone.
    common::GameManager::getInstance()->setNowViewType(5);
    postTagged("SimViewCharaEd02", 2);
    runSeconds(0.5);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(storeBool("simChara02BadEnd02FirstClear"), true) << "it was stored before and stays";
    postTagged("SimViewCharaEd01", 2);
    EXPECT_EQ(storeBool("simChara02BadEnd01FirstClear"), true);
}

TEST_F(EndOfRoute, RestartResetsTheRouteOnceAndAsksForTheConversationSlidingIn)
{
    ASSERT_TRUE(reachHome());
    common::GameManager::getInstance()->setNowViewType(5);
    postTagged("SimViewCharaEd01", 2);
    runSeconds(0.5);
    ASSERT_TRUE(tap("beginButton"));
    frames(1);
    EXPECT_TRUE(run("expect common::LoadingPopup"));
    // The loading popup covers the button now; a press that still reaches it does nothing.
    ASSERT_NE(dialog(), nullptr);
    // Calls the handler directly, past the popup that would catch a tap. If the second press were
    // taken, the restart count below would be 2.
    dialog()->__onBegin(nullptr, 0);
    runSeconds(0.15);
    EXPECT_EQ(storeInt("simChara02QuestionNo"), 1);
    EXPECT_EQ(storeBool("simChara02BadEnd01Clear"), false);
    EXPECT_FLOAT_EQ(storeFloat("simChara02Param"), 0.0f);
    EXPECT_FLOAT_EQ(storeFloat("simChara02MaxParam"), 60.0f);
    EXPECT_EQ(storeString("simUserChoiceChara02QuestionNo01"), "");
    // The store is checked first, after 0.15 seconds; the conversation gets another 0.4 to appear.
    runSeconds(0.4);
    ASSERT_NE(conversation(), nullptr) << "the conversation of the restarted route";
    EXPECT_EQ(conversation()->getRelationTag(), 2);
    EXPECT_EQ(conversation()->getQuestionNo(), 1);
    EXPECT_EQ(storeInt("simTotalRestartGame"), 1) << "counted once for two presses";
    // What was won stays.
    EXPECT_EQ(storeBool("simOpenChara02"), true);
    EXPECT_EQ(storeBool("simChara02BadEnd01FirstClear"), true);
    EXPECT_EQ(storeBool("simChara02BadEnd02FirstClear"), true);
}

TEST_F(EndOfRoute, CancelClosesTheHappyFormAfterItsShrink)
{
    ASSERT_TRUE(reachHome());
    common::GameManager::getInstance()->setNowViewType(5);
    common::GameManager::getInstance()->setViewRelationId(2);
    auto* screen = dynamic_cast<common::GameCommon*>(find("MainGame"));
    ASSERT_NE(screen, nullptr);
    screen->viewCharaHappyEnd(2);
    runSeconds(0.5);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(dialog()->isBadEnd());
    EXPECT_TRUE(runner().isShown("happyEndTitle"));
    EXPECT_FALSE(runner().isShown("badEndTitle"));
    EXPECT_EQ(effectCount("Sounds/badend.mp3"), 0);
    ASSERT_TRUE(tap("endButton"));
    ASSERT_TRUE(tap("endButton")) << "a second press while it shrinks does nothing";
    EXPECT_NE(dialog(), nullptr);
    runSeconds(0.3);
    EXPECT_EQ(dialog(), nullptr);
    // One sound for two taps shows that the second press was ignored.
    EXPECT_EQ(effectCount("Sounds/cancell.mp3"), 1);
    EXPECT_EQ(storeInt("simChara02QuestionNo"), 4) << "nothing was reset";
}

} // namespace
