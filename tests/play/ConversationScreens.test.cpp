/*
 * Compares screenshots and texts of a conversation in two states: a history whose photo has just
 * arrived, and a route that a bad answer ends. The shared setup writes past answers and times
 * straight into the store, and a test adds its own seeds before reachHome, so the screens are
 * built from finished data. Each picture is taken only after settled(), when the background and
 * the scrolling have come to rest.
 */
#include "RouteTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gametest::RouteTest;

// Character 1 three questions in: two answered and read, the third (a photo) just arrived.
class ConversationScreens : public RouteTest {
protected:
    void SetUp() override
    {
        RouteTest::SetUp();
        seedStore("simUserName", "小春");
        const char* answers[] = {"AnswerExcellent", "AnswerGood"};
        // With q = 1 the answer lies at kStart - 6600 and question 2 arrives at kStart - 6400;
        // with q = 2 they lie at kStart - 6000 and kStart - 5800. Question 3 has therefore arrived
        // before the game starts.
        for (int q = 1; q <= 2; ++q) {
            const std::string n = "0" + std::to_string(q);
            seedStore("simUserChoiceChara01QuestionNo" + n, answers[q - 1]);
            seedStore("simUserChoiceTimeChara01QuestionNo" + n, kStart - 7200 + q * 600);
            seedStore("simChara01QuestionNo0" + std::to_string(q + 1) + "ReadTime", kStart - 7000 + q * 600);
        }
        seedStore("simChara01QuestionNo", 3);
        seedStore("simChara01QuestionPushRead", 2);
        seedStoreFloat("simChara01Param", 13.0f);
        seedStoreBool("simFirstOpenTalkDetailChara01", true);
    }
    ::testing::AssertionResult settled()
    {
        // The background is decoded on a worker; the column's scroll to the bottom ends.
        if (auto ran = run("wait-workers\nrun 1"); !ran)
            return ran;
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ConversationScreens, TextAndPhotoBubblesWithTheReadMark)
{
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(expectText("既読"));
    expectScreenshot("conversation_history");
}

TEST_F(ConversationScreens, AnEndingTextAndTheEndOfRouteDialog)
{
    // Question 4 (status 2) waits; a bad answer ends the route.
    seedStore("simUserChoiceChara01QuestionNo03", "AnswerBad");
    // Later than question 3's arrival at kStart - 5800, so the history stays in order.
    seedStore("simUserChoiceTimeChara01QuestionNo03", kStart - 4000);
    seedStore("simChara01QuestionNo04ReadTime", kStart - 3900);
    // Replaces the 3 stored by the setup.
    seedStore("simChara01QuestionNo", 4);
    seedStore("simChara01QuestionPushRead", 3);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    ASSERT_TRUE(answer(0));
    runSeconds(6.5);
    ASSERT_TRUE(tap("talkButton"));
    runSeconds(1.0);
    EXPECT_TRUE(expectText("夏树离开了聊天。"));
    ASSERT_TRUE(settled());
    expectScreenshot("conversation_ending_text");
    ASSERT_TRUE(tap("talkButton"));
    ASSERT_TRUE(tap("talkButton"));
    ASSERT_TRUE(waitFor("Dialog::BadDialog", 1));
    ASSERT_TRUE(settled());
    expectScreenshot("conversation_end_of_route");
}

} // namespace
