#include "support/ScreenTest.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kStart = 1767225600;

// A later start on the home screen: the prologue done, characters 1 to 3 open, character 1
// waiting for its reply to question 1 (read in 10 minutes, the next question in an hour).
class HomeStamina : public gametest::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        seedStoreBool("simNewGameFlag", true);
        seedStoreBool("simTutorialFlag", true);
        seedStoreBool("simDailyBonus_2026-1-1", true); // today's scratch card is done
        for (const char* key : {"simOpenChara01", "simOpenChara02", "simOpenChara03"})
            seedStoreBool(key, true);
        seedStore("simChara01QuestionNo", 1);
        seedStore("simUserChoiceTimeChara01QuestionNo01", kStart - 60);
        seedStore(" simUserChara01QuestionBrowse", 1); // the answer was given on the conversation screen
        seedStore("simChara01QuestionPushReadTime", kStart + 600);
        seedStore("simChara01QuestionNo02ReadTime", kStart + 3600);
    }
    ::testing::AssertionResult tapCard()
    {
        // Character 1's card stands on the home layout's first place.
        auto tapped = tap("@88,810");
        frames(2);
        return tapped;
    }
    int effectCount(const std::string& file)
    {
        const auto& calls = audio().calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
            return c.rfind("playEffect " + file + " ", 0) == 0;
        }));
    }
};

TEST_F(HomeStamina, TapsSpendStaminaAndItComesBackWithTheCountdown)
{
    seedStore("simStaminaMax", 8);
    seedStore("simNowStamina", 8);
    ASSERT_TRUE(reachHome());
    EXPECT_TRUE(expectText("00:00"));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(tapCard());
    EXPECT_EQ(storeInt("simNowStamina"), 5);
    EXPECT_EQ(storeInt("simChara01TapCount"), 3);
    EXPECT_EQ(storeInt("simTotalUseStamina"), 3);
    EXPECT_EQ(effectCount("Sounds/tap.mp3"), 3);

    // The countdown ticks once a second from the tap; it may show a second late.
    runSeconds(2);
    EXPECT_TRUE(expectText("00:13") || expectText("00:14"));
    runSeconds(14);
    EXPECT_EQ(storeInt("simNowStamina"), 6);
    runSeconds(31);
    EXPECT_EQ(storeInt("simNowStamina"), 8);
    EXPECT_TRUE(expectText("00:00"));
}

TEST_F(HomeStamina, TenTapsOnAWaitingCardBringTheReplyAtOnce)
{
    seedStore("simStaminaMax", 12);
    seedStore("simNowStamina", 12);
    ASSERT_TRUE(reachHome());
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(tapCard());
    EXPECT_EQ(effectCount("Sounds/lime.mp3"), 1);
    EXPECT_EQ(storeInt("simChara01TapCount"), 0);
    EXPECT_EQ(storeInt("simNowStamina"), 2) << "the tenth tap spends stamina too";
    ASSERT_TRUE(run("wait-workers"));
    EXPECT_EQ(storeInt("simChara01QuestionNo"), 2) << "the next question came now, not in an hour";

    // The card now opens the conversation instead of counting.
    ASSERT_TRUE(tapCard());
    EXPECT_EQ(storeInt("simNowStamina"), 2);
}

TEST_F(HomeStamina, AtZeroStaminaATapOnlyCountsAsUsed)
{
    seedStore("simStaminaMax", 8);
    seedStore("simNowStamina", 1);
    seedStore("simStaminaRecoveryTime", kStart);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(tapCard());
    EXPECT_EQ(storeInt("simNowStamina"), 0);
    ASSERT_TRUE(tapCard());
    ASSERT_TRUE(tapCard());
    EXPECT_EQ(storeInt("simNowStamina"), 0);
    EXPECT_EQ(storeInt("simChara01TapCount"), 1);
    EXPECT_EQ(storeInt("simTotalUseStamina"), 3);
    EXPECT_EQ(effectCount("Sounds/tap.mp3"), 1);
}

TEST_F(HomeStamina, SettingTheClockBackKeepsTheStaminaAndTheCountdownShort)
{
    seedStore("simStaminaMax", 8);
    seedStore("simNowStamina", 2);
    seedStore("simStaminaRecoveryTime", kStart - 5);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(run("advance -7200"));
    frames(61);
    EXPECT_EQ(storeInt("simNowStamina"), 2);
    EXPECT_TRUE(expectText("00:15"));
    runSeconds(20);
    EXPECT_EQ(storeInt("simNowStamina"), 3) << "recovery goes on from the clock's new time";
    for (const std::string& text : visibleTexts()) {
        if (text.size() == 5 && text[2] == ':') {
            EXPECT_LE(text, "00:15");
        }
    }
}

} // namespace
