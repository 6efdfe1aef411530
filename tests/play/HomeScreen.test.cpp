#include "support/ScreenTest.h"

#include "Common/GameCommon.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "GameItems/MenuButtonItem.h"
#include "PlatformBridges/ADFMovieReward.h"

#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kStart = 1767225600; // 2026-01-01 09:00 local (UTC+9)

// A later start on the home screen: the prologue and today's scratch card done, characters 1
// to 3 open; character 1 answered its first question and waits for the reply (read in 10
// minutes, the next question in an hour), characters 2 and 3 have a message waiting.
class HomeScreen : public gametest::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        seedStoreBool("simNewGameFlag", true);
        seedStoreBool("simTutorialFlag", true);
        seedStoreBool("simDailyBonus_2026-1-1", true);
        seedStoreBool("simEnableLimePush", true);
        for (const char* key : {"simOpenChara01", "simOpenChara02", "simOpenChara03"})
            seedStoreBool(key, true);
        answer(1);
        java().record(GameSettings::kMainActivityClass, "showLocalNotification", "(Ljava/lang/String;II)V");
        java().record(GameSettings::kMainActivityClass, "cancelLocalNotification", "(I)V");
    }
    void TearDown() override
    {
        Adfurikun::ADFMovieReward::setEndsAtOnce(true);
        engine::Random::setArc4Source(nullptr);
        ScreenTest::TearDown();
    }
    // The character answered question 1 a minute before the start and waits for the reply.
    void answer(int id)
    {
        const std::string c = (id < 10 ? "0" : "") + std::to_string(id);
        seedStore("simChara" + c + "QuestionNo", 1);
        seedStore("simUserChoiceTimeChara" + c + "QuestionNo01", kStart - 60);
        seedStore(" simUserChara" + c + "QuestionBrowse", 1);
        seedStore("simChara" + c + "QuestionPushReadTime", kStart + 600);
        seedStore("simChara" + c + "QuestionNo02ReadTime", kStart + 3600);
    }
    MainMenu::MenuButtonItem* menu() const { return dynamic_cast<MainMenu::MenuButtonItem*>(find("MainMenu::MenuButtonItem")); }
    bool badgeShown(int button) const
    {
        MainMenu::MenuButtonItem* m = menu();
        return m && m->getBadge(button) && m->getBadge(button)->isVisible();
    }
    int popups(const std::string& target) const
    {
        engine::Node* node = find(target);
        return node && node->isVisible() ? 1 : 0;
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
};

TEST_F(HomeScreen, TheMenuOpensWithTheBadgesOfCardsWhoseMessageWaits)
{
    ASSERT_TRUE(reachHome());
    ASSERT_NE(menu(), nullptr);
    // The cards of characters 2 and 3 posted their badges before the menu was made.
    EXPECT_TRUE(badgeShown(0)) << "the messenger badge";
    EXPECT_TRUE(badgeShown(9)) << "the badge of the closed panel";
    ASSERT_TRUE(tap("menuOpenButton"));
    EXPECT_FALSE(badgeShown(9)) << "opening the panel lowers its badge";
    EXPECT_TRUE(badgeShown(0));
}

TEST_F(HomeScreen, TheMenuOpensWithoutBadgesWhenEveryCardWaitsForAReply)
{
    answer(2);
    answer(3);
    ASSERT_TRUE(reachHome());
    ASSERT_NE(menu(), nullptr);
    EXPECT_FALSE(badgeShown(0));
    EXPECT_FALSE(badgeShown(9));
    // The reply to character 1 arrives at its push time while home is shown: the tick raises
    // both badges.
    advance(3600);
    runSeconds(6);
    EXPECT_EQ(storeInt("simChara01QuestionNo"), 2);
    EXPECT_TRUE(badgeShown(0));
    EXPECT_TRUE(badgeShown(9));
}

TEST_F(HomeScreen, AQuestClearedElsewhereLightsTheQuestBadgeAtTheNextHomeEntryOnce)
{
    answer(2);
    answer(3);
    seedStore("simTotalAppLaunch", 3);
    ASSERT_TRUE(reachHome());
    runSeconds(0.5);
    EXPECT_TRUE(badgeShown(2)) << "the quest badge";
    EXPECT_TRUE(badgeShown(9));
    EXPECT_EQ(storeInt("sim_batch_APP_LAUNCH_3"), 1);
    // Home again through the settings screen: the quest was announced already.
    ASSERT_TRUE(run("tap menuOpenButton\nrun 0.5\ntap settingButton\nrun 0.5\nwait-for onBackBtn 1\ntap onBackBtn"));
    ASSERT_TRUE(waitFor("MainMenu::MenuButtonItem", 2));
    runSeconds(0.5);
    EXPECT_FALSE(badgeShown(2));
    EXPECT_FALSE(badgeShown(9));
    // The background picture hangs 45 points below the top of the 1136-point window.
    engine::Node* background = find("bgImage");
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->getPositionY(), 1091.0f);
}

// Every way out of home fades for 0.2 s into its screen: the menu's four buttons, the header's
// messenger button and a card whose message waits.
TEST_F(HomeScreen, EveryWayOutFadesIntoItsScreen)
{
    const struct {
        const char* way;
        bool openPanel;
        const char* owner; // the button is looked up below this node, by its path
        const char* button;
        int view;
    } ways[] = {{"menu messenger", true, "MainMenu::MenuButtonItem", "menuPanel/limeButton", 3},
                {"menu shop", true, "MainMenu::MenuButtonItem", "menuPanel/shopButton", 7},
                {"menu quests", true, "MainMenu::MenuButtonItem", "menuPanel/questButton", 6},
                {"menu settings", true, "MainMenu::MenuButtonItem", "menuPanel/settingButton", 8},
                {"header messenger", false, "MenuHeaderItem", "limeButton", 3},
                {"card of character 2", false, nullptr, "@248,820", 5}};
    ASSERT_TRUE(reachHome());
    for (const auto& w : ways) {
        runSeconds(1.5);
        ASSERT_EQ(common::GameManager::getInstance()->getNowViewType(), 1) << w.way;
        if (w.openPanel) {
            ASSERT_TRUE(run("tap menuOpenButton\nrun 0.5")) << w.way;
        }
        std::string target = w.button;
        if (w.owner) {
            // Two buttons are named "limeButton": the one meant is told by its owner.
            engine::Node* owner = find(w.owner);
            engine::Node* button = owner ? owner->findByPath(w.button) : nullptr;
            ASSERT_NE(button, nullptr) << w.way;
            ASSERT_TRUE(button->isVisible()) << w.way;
            const engine::Vec2 c = button->convertToWorldSpace(
                engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
            target = "@" + std::to_string(static_cast<int>(c.x)) + "," + std::to_string(static_cast<int>(c.y));
        }
        ASSERT_TRUE(tap(target)) << w.way;
        frames(1);
        auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene());
        ASSERT_NE(fade, nullptr) << w.way;
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.2f) << w.way;
        runSeconds(0.5);
        EXPECT_EQ(common::GameManager::getInstance()->getNowViewType(), w.view) << w.way;
        // Home again through the screen base's own switch.
        auto* scene = engine::Director::getInstance()->getRunningScene();
        auto* screen = scene && !scene->getChildren().empty() ? dynamic_cast<common::GameCommon*>(scene->getChildren()[0]) : nullptr;
        ASSERT_NE(screen, nullptr) << w.way;
        screen->replaceMainGameScene();
        ASSERT_TRUE(waitFor("MainMenu::MenuButtonItem", 2)) << w.way;
    }
}

TEST_F(HomeScreen, LooksAsDrawn)
{
    ASSERT_TRUE(reachHome());
    runSeconds(1.5); // the start step has run: no scratch card today, no dialog
    EXPECT_EQ(find("Dialog::DailyBonusDialog"), nullptr);
    expectScreenshot("home");
}

TEST_F(HomeScreen, TheStaminaItemRefillsTheStaminaAndIsSpentOnce)
{
    seedStore("simStaminaMax", 8);
    seedStore("simNowStamina", 2);
    seedStore("simStaminaRecoveryTime", kStart);
    seedStore("simItemStamina", 2);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(tap("useItemButton"));
    ASSERT_TRUE(waitFor("Dialog::MainUseItemDialog", 1));
    EXPECT_TRUE(expectText("2个"));
    ASSERT_TRUE(tap("UseBtn"));
    EXPECT_EQ(storeInt("simItemStamina"), 1);
    EXPECT_EQ(storeInt("simNowStamina"), 8);
    EXPECT_TRUE(expectText("1个"));
    ASSERT_TRUE(run("wait-for okButton 1\ntap okButton"));
    runSeconds(1);
    EXPECT_TRUE(expectGone("Dialog::MainUseItemDialog"));
    EXPECT_TRUE(expectText("00:00")) << "full: no countdown";

    // At full stamina the item is kept and the screen says why.
    ASSERT_TRUE(tap("useItemButton"));
    ASSERT_TRUE(waitFor("Dialog::MainUseItemDialog", 1));
    ASSERT_TRUE(tap("UseBtn"));
    EXPECT_EQ(storeInt("simItemStamina"), 1);
    EXPECT_TRUE(expectText("没有使用。"));
    EXPECT_TRUE(expectText("体力完全回复了"));
}

TEST_F(HomeScreen, AtZeroStaminaTheVideoOfferRefillsItWhileTheEngineWaitsForTheVideo)
{
    seedStore("simStaminaMax", 8);
    seedStore("simNowStamina", 1);
    seedStore("simStaminaRecoveryTime", kStart);
    ASSERT_TRUE(reachHome());
    engine::Random::setArc4Source([] { return 0u; }); // the offer's draw is under its odds
    Adfurikun::ADFMovieReward::setEndsAtOnce(false);

    // The last point, spent on character 1's card, brings the video button in.
    ASSERT_TRUE(tap("@88,810"));
    frames(2);
    EXPECT_EQ(storeInt("simNowStamina"), 0);
    runSeconds(0.5);
    ASSERT_TRUE(tap("movieButton"));
    ASSERT_TRUE(waitFor("Dialog::VideoDialog", 1));
    runSeconds(0.5);
    ASSERT_TRUE(tap("showVideoButton"));

    // The video plays: the engine is paused and stopped, and the refill is already granted.
    auto* director = engine::Director::getInstance();
    EXPECT_TRUE(Adfurikun::ADFMovieReward::isPlaying());
    EXPECT_TRUE(director->isPaused());
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(run("expect-log GameCommon::startPlaying"));
    EXPECT_EQ(storeInt("simNowStamina"), 8);

    ASSERT_TRUE(Adfurikun::ADFMovieReward::endVideo(Adfurikun::ADFMovieReward::Outcome::Watched));
    EXPECT_TRUE(run("expect-log GameCommon::finishedPlaying\nexpect-log GameCommon::adClose"));
    EXPECT_FALSE(director->isPaused());
    EXPECT_TRUE(director->isAnimating());
    runSeconds(0.5);
    EXPECT_TRUE(run("expect presentText"));
    EXPECT_EQ(storeInt("simNowStamina"), 8);
    EXPECT_TRUE(expectText("00:00"));
}

TEST_F(HomeScreen, BackgroundAndForegroundSendTheNotificationsAndShowTheLoadingPopup)
{
    ASSERT_TRUE(reachHome());
    runSeconds(1.5);
    advance(100);
    java().clear();
    const long long now = clock().now();
    ASSERT_TRUE(run("background"));
    const std::vector<Notice> sent = notices();
    ASSERT_EQ(sent.size(), 2u);
    // The daily reminder at 21:00 local in one of the open characters' words, then character
    // 1's next question an hour after the start.
    const std::vector<std::string> reminders = {"！今天也要元气满满哦！——夏树", "……喂，，今天不上线吗？——陆",
                                                "……今天的面包，给你留了一个哦。——悠"};
    EXPECT_EQ(sent[0].id, 100);
    EXPECT_EQ(sent[0].seconds, 21 * 3600 - static_cast<int>((now + 9 * 3600) % 86400));
    EXPECT_NE(std::find(reminders.begin(), reminders.end(), sent[0].text), reminders.end()) << sent[0].text;
    EXPECT_EQ(sent[1].text, "有新信息。");
    EXPECT_EQ(sent[1].seconds, static_cast<int>(kStart + 3600 - now));
    EXPECT_EQ(sent[1].id, 1);

    advance(60);
    java().clear();
    ASSERT_TRUE(run("foreground\nexpect-log AdManager::getFrequency:inters_return"));
    const std::vector<int> ids = cancelled();
    for (int id : {100, 1, 2, 3})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << "cancelled " << id;
    EXPECT_TRUE(notices().empty());
    frames(1);
    EXPECT_EQ(popups("common::LoadingPopup"), 1);
    // The schedule's next tick, at most five seconds later, closes it.
    runSeconds(5.1);
    EXPECT_EQ(popups("common::LoadingPopup"), 0);
}

} // namespace
