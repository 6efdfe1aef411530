#include "support/WholeGameDriver.h"

#include "Common/GameSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kStart = 1767225600; // 2026-01-01 09:00 local (UTC+9)
constexpr int kOffset = 9 * 3600;

// The game played over several days, sent to the background between plays: a later start
// with the prologue done, characters 1 to 3 open, character 1 waiting for its reply to
// question 1 (the next question an hour after the start), the stamina low.
class DaysAway : public gametest::WholeGameDriver {
protected:
    void SetUp() override
    {
        WholeGameDriver::SetUp();
        seedStoreBool("simNewGameFlag", true);
        seedStoreBool("simTutorialFlag", true);
        seedStoreBool("simEnableLimePush", true);
        for (const char* key : {"simOpenChara01", "simOpenChara02", "simOpenChara03"})
            seedStoreBool(key, true);
        seedStore("simChara01QuestionNo", 1);
        seedStore("simUserChoiceTimeChara01QuestionNo01", kStart - 60);
        seedStore(" simUserChara01QuestionBrowse", 1);
        seedStore("simChara01QuestionPushReadTime", kStart + 600);
        seedStore("simChara01QuestionNo02ReadTime", kStart + 3600);
        seedStore("simStaminaMax", 30);
        seedStore("simNowStamina", 2);
        seedStore("simStaminaRecoveryTime", kStart);
        java().record(GameSettings::kMainActivityClass, "showLocalNotification", "(Ljava/lang/String;II)V");
        java().record(GameSettings::kMainActivityClass, "cancelLocalNotification", "(I)V");
    }
    struct Notice {
        std::string text;
        int seconds;
        int id;
    };
    std::vector<Notice> notices()
    {
        std::vector<Notice> out;
        for (const auto& call : java().calls())
            if (call.name == "showLocalNotification")
                out.push_back({std::get<std::string>(call.args.at(0)), std::get<int>(call.args.at(1)),
                               std::get<int>(call.args.at(2))});
        return out;
    }
    std::vector<int> cancelled()
    {
        std::vector<int> out;
        for (const auto& call : java().calls())
            if (call.name == "cancelLocalNotification")
                out.push_back(std::get<int>(call.args.at(0)));
        return out;
    }
    // Seconds from now to 21:00 local today.
    int toNine() const
    {
        const long long now = const_cast<DaysAway*>(this)->clock().now();
        return 21 * 3600 - static_cast<int>((now + kOffset) % 86400);
    }
    // The game sent away; returns what it scheduled.
    std::vector<Notice> goAway()
    {
        java().clear();
        EXPECT_TRUE(run("background"));
        return notices();
    }
    // Back after the given seconds away; returns the ids cancelled on return.
    std::vector<int> comeBack(long long seconds)
    {
        advance(seconds);
        java().clear();
        EXPECT_TRUE(run("foreground"));
        std::vector<int> ids = cancelled();
        runSeconds(6); // the schedule's tick and the loading popup
        EXPECT_TRUE(run("wait-workers\nrun 0.5"));
        return ids;
    }
    static bool has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    bool isReminder(const std::string& text) const
    {
        return std::find(reminders.begin(), reminders.end(), text) != reminders.end();
    }
    const std::vector<std::string> reminders = {"！今天也要元气满满哦！——夏树", "……喂，，今天不上线吗？——陆",
                                                "……今天的面包，给你留了一个哦。——悠"};
};

TEST_F(DaysAway, NotificationsMessagesTheDailyCardAndStaminaOverThreeDays)
{
    // Day 1, 09:00: today's scratch card on the way home.
    ASSERT_TRUE(startToHome());
    EXPECT_EQ(dailyBonuses, 1);
    EXPECT_EQ(storeInt("simDailyBonus_2026-1-1"), 1);
    ASSERT_LT(storeInt("simNowStamina"), 30);

    // Away: the reminder for 21:00 and character 1's next question at its time.
    std::vector<Notice> sent = goAway();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].id, 100);
    EXPECT_EQ(sent[0].seconds, toNine());
    EXPECT_TRUE(isReminder(sent[0].text)) << sent[0].text;
    EXPECT_EQ(sent[1].id, 1);
    EXPECT_EQ(sent[1].text, "有新信息。");
    EXPECT_EQ(sent[1].seconds, static_cast<int>(kStart + 3600 - clock().now()));

    // Back two hours later, the same day: the notices withdrawn, the stamina full, the
    // question that arrived meanwhile in the conversation, no second scratch card.
    std::vector<int> ids = comeBack(2 * 3600);
    EXPECT_TRUE(has(ids, 100));
    EXPECT_TRUE(has(ids, 1));
    EXPECT_EQ(storeInt("simNowStamina"), 30);
    EXPECT_EQ(storeInt("simChara01QuestionNo"), 2);
    ASSERT_TRUE(dismissOverlays());
    EXPECT_EQ(dailyBonuses, 1);
    EXPECT_EQ(find("Dialog::DailyBonusDialog"), nullptr);
    ASSERT_TRUE(toTalkList());
    ASSERT_TRUE(openConversation(1));
    const std::string& arrived = routes.at(1).questions.at(1).lastText;
    ASSERT_FALSE(arrived.empty());
    EXPECT_TRUE(expectText(arrived));
    ASSERT_TRUE(toHome());

    // Away again: nothing waits for its time now, only the reminder.
    sent = goAway();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 100);
    EXPECT_EQ(sent[0].seconds, toNine());
    EXPECT_TRUE(isReminder(sent[0].text)) << sent[0].text;

    // Day 2, 10:00: back, and today's card comes once.
    ids = comeBack(23 * 3600);
    EXPECT_TRUE(has(ids, 100));
    ASSERT_TRUE(dismissOverlays());
    ASSERT_TRUE(toTalkList());
    ASSERT_TRUE(toHome());
    EXPECT_EQ(dailyBonuses, 2);
    EXPECT_EQ(storeInt("simDailyBonus_2026-1-2"), 1);

    // Away for a minute and back the same day: no card.
    goAway();
    comeBack(60);
    ASSERT_TRUE(dismissOverlays());
    ASSERT_TRUE(toTalkList());
    ASSERT_TRUE(toHome());
    EXPECT_EQ(dailyBonuses, 2);

    // Day 3: the card again.
    goAway();
    comeBack(24 * 3600);
    ASSERT_TRUE(dismissOverlays());
    ASSERT_TRUE(toTalkList());
    ASSERT_TRUE(toHome());
    EXPECT_EQ(dailyBonuses, 3);
    EXPECT_EQ(storeInt("simDailyBonus_2026-1-3"), 1);
}

} // namespace
