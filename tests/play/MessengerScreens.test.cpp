/*
 * Compares the messenger's friend list, character card and player's page with stored screenshots.
 * SetUp() seeds one fixed state of progress for all the tests, so changing a seeded value that is
 * drawn also changes the expected pictures.
 */
#include "MessengerTest.h"

#include <gtest/gtest.h>

namespace {

// The friend list, the player's page and the character card as the player sees them.
class MessengerScreens : public gametest::MessengerTest {
protected:
    void SetUp() override
    {
        MessengerTest::SetUp();
        for (int c = 4; c <= 5; ++c)
            open(c);
        // The totals below are written directly, not earned by play, so keep them in step by hand:
        // two cleared characters go with simTotalHappyEndClear 2.
        cleared(1, 96.4f);
        cleared(2, 83.0f);
        seedStoreFloat("simChara03MaxParam", 42.0f);
        seedStore("simCharaMyFavorite", 2);
        seedStore("simUserName", "Yuki");
        seedStore("simTotalHappyEndClear", 2);
        seedStore("simTotalOpenChara", 5);
        seedStore("simTotalQuestClear", 7);
        seedStore("simTotalViewBadEnd", 3);
        seedStore("simTotalRestartGame", 1);
        seedStore("simTotalUseStamina", 86);
        seedStore("simTotalAppLaunch", 12);
    }
};

TEST_F(MessengerScreens, TheFriendList)
{
    ASSERT_TRUE(startOn(2));
    expectScreenshot("messenger-friends");
}

TEST_F(MessengerScreens, TheCharacterCardAndItsRestartQuestion)
{
    ASSERT_TRUE(startOn(2));
    ASSERT_TRUE(tapIn(row(2), "charaDetailButton"));
    ASSERT_TRUE(run("run 0.5"));
    expectScreenshot("messenger-card");
    // The restart question opens from the card, so the card must still be open here.
    ASSERT_TRUE(run("tap resetButton\nrun 0.2"));
    expectScreenshot("messenger-card-restart");
}

TEST_F(MessengerScreens, ThePlayersPage)
{
    ASSERT_TRUE(startOn(4));
    expectScreenshot("messenger-mypage");
}

} // namespace
