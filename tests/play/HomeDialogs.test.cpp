/*
 * Plays the dialogs of the home screen against the stored flags and a clock the tests move
 * forward. Which dialog comes up is decided by the store: with no flags the name dialog opens,
 * after laterStart() the daily card, and with the day's card marked as taken neither. Seeds must
 * therefore precede reachHome. The waits let the fade and the delayed start step pass before a
 * test looks for a dialog or rules one out.
 */
#include "support/ScreenTest.h"

#include "Common/GameSettings.h"

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The dialogs the home screen opens by itself: the name dialog on the first start, the daily
// scratch card on later starts, the help page, and the idle timer's rectangle ad.
class HomeDialogs : public gametest::ScreenTest {
protected:
    // Leaves the day's card open, so a test that doesn't want the card has to mark that day
    // itself.
    void laterStart()
    {
        seedStoreBool("simNewGameFlag", true);
        seedStoreBool("simTutorialFlag", true);
        for (const char* key : {"simOpenChara01", "simOpenChara02", "simOpenChara03"})
            seedStoreBool(key, true);
    }
};

TEST_F(HomeDialogs, TheFirstStartAsksForTheNameAndStoresWhatIsTyped)
{
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(waitFor("Dialog::MyProfileDialog", 2));
    runSeconds(0.5);
    expectScreenshot("name-dialog");
    ASSERT_TRUE(run("tap EditBox\ntype Mika\nreturn\ntap decisionBtn"));
    EXPECT_TRUE(expectText("Mika"));
    ASSERT_TRUE(tap("beginButton"));
    EXPECT_EQ(storeString("simUserName"), "Mika");
    EXPECT_FALSE(storeHas("simTutorialFlag")) << "the tutorial ends when the dialog closes";
    ASSERT_TRUE(tap("endButton"));
    EXPECT_EQ(storeInt("simTutorialFlag"), 1);
    ASSERT_TRUE(waitFor("Help::HelpLayer", 1));
}

TEST_F(HomeDialogs, ANameTheCheckRefusesCannotBeConfirmed)
{
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(waitFor("Dialog::MyProfileDialog", 2));
    ASSERT_TRUE(run("tap EditBox\ntype Yuki Hana\nreturn\ntap decisionBtn"));
    EXPECT_TRUE(expectGone("beginButton")) << "a blank is not allowed: no confirmation";
    // Five backspaces take "Hana" and the blank off "Yuki Hana", which leaves "Yuki".
    ASSERT_TRUE(run("tap EditBox\nbackspace\nbackspace\nbackspace\nbackspace\nbackspace\nreturn\ntap decisionBtn"));
    EXPECT_TRUE(expectText("Yuki"));
    ASSERT_TRUE(tap("beginButton"));
    EXPECT_EQ(storeString("simUserName"), "Yuki");
}

TEST_F(HomeDialogs, TheDailyCardIsScratchedOnceAndItsRewardGrantedOnce)
{
    laterStart();
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(waitFor("Dialog::DailyBonusDialog", 3));
    runSeconds(0.5);
    expectScreenshot("daily-bonus");
    EXPECT_EQ(storeInt("simTotalAppLaunch"), 1);
    // The reward may go to the points or to the stamina items, so the sum is compared and not one
    // of them.
    const int before = storeInt("simUserPointCount") + storeInt("simItemStamina");
    ASSERT_TRUE(tap("cover3"));
    // A second field is tapped before the reward is measured; the gain for both taps together must
    // stay between 1 and 3.
    ASSERT_TRUE(tap("cover0"));
    const int after = storeInt("simUserPointCount") + storeInt("simItemStamina");
    EXPECT_GE(after - before, 1);
    EXPECT_LE(after - before, 3);
    // Month and day stand in the key without leading zeros; a padded key would name another entry.
    EXPECT_EQ(storeInt("simDailyBonus_2026-1-1"), 1);
    runSeconds(2);
    ASSERT_TRUE(tap("@320,80"));
    EXPECT_TRUE(expectGone("Dialog::DailyBonusDialog"));
    EXPECT_EQ(storeInt("simUserPointCount") + storeInt("simItemStamina"), after) << "granted once";
}

TEST_F(HomeDialogs, TheCardComesBackTheNextDayAndNotAgainTheSameDay)
{
    laterStart();
    // Marks the card of the first day as taken; the next day has its own key, which is still
    // unset.
    seedStoreBool("simDailyBonus_2026-1-1", true);
    ASSERT_TRUE(reachHome());
    runSeconds(2);
    EXPECT_EQ(find("Dialog::DailyBonusDialog"), nullptr);
    // Home again on the next day: the start step a second after the fade asks again.
    advance(24 * 3600);
    // Goes to the settings and back, because the card is asked for when the home is entered, not
    // when the date changes.
    ASSERT_TRUE(run("tap menuOpenButton\nrun 0.5\ntap settingButton\nrun 0.5\nwait-for onBackBtn 1\ntap onBackBtn"));
    ASSERT_TRUE(waitFor("Dialog::DailyBonusDialog", 3));
}

TEST_F(HomeDialogs, TheHelpPageOpensFromTheHeaderAndClosesOnATap)
{
    laterStart();
    seedStoreBool("simDailyBonus_2026-1-1", true);
    ASSERT_TRUE(reachHome());
    runSeconds(1.5);
    ASSERT_TRUE(tap("helpButton"));
    ASSERT_TRUE(waitFor("Help::HelpLayer", 1));
    EXPECT_TRUE(expectText("体力每15秒恢复1点。"));
    expectScreenshot("help-home");
    ASSERT_TRUE(tap("@100,1000"));
    EXPECT_TRUE(expectGone("Help::HelpLayer"));
}

TEST_F(HomeDialogs, LeftAloneTheHomeShowsTheRectangleAdAtTheIdleLimit)
{
    laterStart();
    seedStoreBool("simDailyBonus_2026-1-1", true);
    ASSERT_TRUE(reachHome());
    runSeconds(2);
    ASSERT_TRUE(tap("@320,600")); // the count starts from this touch
    // Nothing may show after 49 seconds, while 60 seconds plus the one-second wait must be enough,
    // so the limit is held between the two.
    runSeconds(49);
    EXPECT_EQ(find("RectangleAdsDialog"), nullptr);
    runSeconds(11);
    ASSERT_TRUE(waitFor("RectangleAdsDialog", 1));
    ASSERT_TRUE(tap("closeButton"));
    EXPECT_TRUE(expectGone("RectangleAdsDialog"));
}

} // namespace
