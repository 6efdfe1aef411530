/*
 * Drives the settings screen from the home menu and checks it by what it leaves behind: stored
 * keys, recorded audio calls, recorded Java calls and displayed sprite frames. The fixture seeds a
 * returning player, and reachSettings() then starts the game and walks through the menu, so a test
 * that wants other stored values must seed them before that call. Audio and Java calls gather in
 * recorders shared by the whole test, so the tests note a starting size, clear the list or filter
 * it by name.
 */
#include "support/ScreenTest.h"

#include "Common/GameSettings.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A later start on the home screen (today's scratch card done), then the settings screen
// from the home menu.
class SettingsScreen : public gametest::ScreenTest {
protected:
    // The seeds go in after the base set-up and before a test starts the game, because the screen
    // takes its opening state from the store. Music is seeded at 2 and the other two levels at 4,
    // so a row that wrote to the wrong one of these would be noticed.
    void SetUp() override
    {
        ScreenTest::SetUp();
        seedStoreBool("simNewGameFlag", true);
        seedStoreBool("simTutorialFlag", true);
        seedStoreBool("simDailyBonus_2026-1-1", true);
        for (const char* key : {"simOpenChara01", "simOpenChara02", "simOpenChara03"})
            seedStoreBool(key, true);
        seedStore("simEnableBgm", 2);
        seedStore("simEnableSe", 4);
        seedStore("simEnableVoice", 4);
        seedStoreBool("simEnableLimePush", true);
        java().record(GameSettings::kMainActivityClass, "trackEvent",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        java().record(GameSettings::kMainActivityClass, "showShareDialogJava", "(Ljava/lang/String;Ljava/lang/String;)V");
        java().record(GameSettings::kMainActivityClass, "showOpenUrl", "(Ljava/lang/String;)V");
    }
    ::testing::AssertionResult reachSettings()
    {
        if (auto started = startGame(); !started)
            return started;
        // The menu button may come late, so up to ten rounds of one second are run, with the
        // workers awaited in each, and the loop ends as soon as the button is there. If it does
        // not come, the wait-for step below reports the failure.
        for (int second = 0; second < 10 && !find("menuOpenButton"); ++second)
            if (auto ran = run("run 1\nwait-workers"); !ran)
                return ran;
        if (auto menu = run("wait-for menuOpenButton 2\ntap menuOpenButton\nrun 0.5\ntap settingButton\nrun 0.5"); !menu)
            return menu;
        return waitFor("Setting::SettingLayer", 2);
    }
    // Gives the audio calls recorded since a size noted earlier. Clamping from to the current size
    // keeps the start iterator in range if the list has become shorter, and the result is then
    // empty.
    std::vector<std::string> audioSince(std::size_t from) const
    {
        const auto& calls = const_cast<SettingsScreen*>(this)->audio().calls();
        return std::vector<std::string>(calls.begin() + static_cast<long>(std::min(from, calls.size())), calls.end());
    }
};

TEST_F(SettingsScreen, EveryLevelCyclesDownAndTheStoredLevelsAndVolumesFollow)
{
    ASSERT_TRUE(reachSettings());
    EXPECT_EQ(storeInt("simEnableVoice"), 4);
    struct Row {
        const char* button;
        const char* key;
        int first;
    } const rows[] = {{"setting0", "simEnableVoice", 4}, {"setting1", "simEnableBgm", 2}, {"setting2", "simEnableSe", 4}};
    for (const Row& row : rows) {
        int level = row.first;
        for (int press = 0; press < 5; ++press) {
            const std::size_t before = audio().calls().size();
            ASSERT_TRUE(tap(row.button));
            // Zero wraps to 4, so the five levels form a ring: music, seeded at 2, goes 1, 0, 4,
            // 3, 2, and the fifth press ends where the first began.
            level = level == 0 ? 4 : level - 1;
            EXPECT_EQ(storeInt(row.key), level) << row.button << " press " << press;
            const std::vector<std::string> calls = audioSince(before);
            // The click comes after the new level is stored, so an effects level is heard on
            // its own click.
            ASSERT_FALSE(calls.empty());
            // rfind with position 0 can match at the very start alone, which makes this a prefix
            // test that ignores whatever follows the file name.
            EXPECT_EQ(calls.back().rfind("playEffect Sounds/button00.mp3", 0), 0u) << calls.back();
            if (std::string(row.key) == "simEnableBgm") {
                char volume[48];
                // Levels 0 to 4 map to volumes 0.00 to 1.00 in quarters, so level 3 is expected as
                // "setBackgroundMusicVolume 0.75". The call is looked for anywhere among this
                // press's calls, since the click is the last of them.
                std::snprintf(volume, sizeof volume, "setBackgroundMusicVolume %.2f", level * 0.25);
                EXPECT_NE(std::find(calls.begin(), calls.end(), volume), calls.end()) << volume;
            }
        }
        EXPECT_EQ(storeInt(row.key), row.first) << row.button << ": five presses come back to the level";
    }
}

TEST_F(SettingsScreen, PressingAndDraggingOffARowTintsItAndChangesNothing)
{
    ASSERT_TRUE(reachSettings());
    engine::Node* row = find("setting1");
    ASSERT_NE(row, nullptr);
    // The touches below are given in world coordinates, so the middle of the row is converted from
    // the row's own space.
    const engine::Vec2 at = row->convertToWorldSpace(engine::Vec2(row->getContentSize().width / 2, row->getContentSize().height / 2));
    char drag[96];
    std::snprintf(drag, sizeof drag, "drag %.0f,%.0f %.0f,%.0f 4", at.x, at.y, at.x, at.y - 300);
    // Noted before both gestures, so the empty list expected at the end covers the cancelled press
    // as well as the drag.
    const std::size_t before = audio().calls().size();
    // The tint is seen while the finger is still down: a press alone.
    engine::EventDispatcher::getMain()->handleTouchesBegin({7}, {at});
    EXPECT_EQ(row->getColor(), engine::Color3B(166, 166, 166));
    // The same touch id must be used to end the press. A cancel is not a release on the row, so
    // the tint has to go while the level stays at 2.
    engine::EventDispatcher::getMain()->handleTouchesCancel({7}, {at});
    EXPECT_EQ(row->getColor(), engine::Color3B(255, 255, 255));
    ASSERT_TRUE(run(drag));
    EXPECT_EQ(row->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(storeInt("simEnableBgm"), 2);
    EXPECT_EQ(audioSince(before), std::vector<std::string>{});
}

TEST_F(SettingsScreen, TheIconsShowTheStoredSettingsWhenTheScreenOpens)
{
    // These overwrite the fixture's seeds and must come before reachSettings(), since the icons
    // are checked as they stand at opening. The three levels differ, so icons that were swapped
    // would fail.
    seedStore("simEnableVoice", 0);
    seedStore("simEnableBgm", 3);
    seedStore("simEnableSe", 1);
    seedStoreBool("simEnableLimePush", false);
    ASSERT_TRUE(reachSettings());
    auto* frames = engine::SpriteFrameCache::getInstance();
    const struct {
        const char* icon;
        const char* frame;
    } shown[] = {{"voiceIcon", "icon_music_00.png"}, {"bgmIcon", "icon_music_03.png"}, {"seIcon", "icon_music_01.png"},
                 {"notificationIcon", "icon_lime_off.png"}};
    for (const auto& s : shown) {
        auto* icon = dynamic_cast<engine::Sprite*>(find(s.icon));
        ASSERT_NE(icon, nullptr) << s.icon;
        EXPECT_TRUE(icon->isFrameDisplayed(frames->getSpriteFrameByName(s.frame))) << s.icon << " " << s.frame;
    }
    // Voice stands at 0 here, so one press wraps it to 4 and its icon must follow without the
    // screen being opened again.
    ASSERT_TRUE(tap("setting0"));
    EXPECT_TRUE(dynamic_cast<engine::Sprite*>(find("voiceIcon"))->isFrameDisplayed(frames->getSpriteFrameByName("icon_music_04.png")));
}

TEST_F(SettingsScreen, TheNotificationsSwitchOffAndOnAgain)
{
    ASSERT_TRUE(reachSettings());
    ASSERT_TRUE(tap("setting3"));
    // The second argument is the opposite of the expected value, so a key that is not stored
    // cannot pass for a stored one.
    EXPECT_EQ(storeInt("simEnableLimePush", 1), 0);
    ASSERT_TRUE(tap("setting3"));
    EXPECT_EQ(storeInt("simEnableLimePush", 0), 1);
}

TEST_F(SettingsScreen, TheReviewDialogOpensOnItsSettingsViewAndReachesTheStorePage)
{
    ASSERT_TRUE(reachSettings());
    ASSERT_TRUE(tap("setting4"));
    ASSERT_TRUE(waitFor("Dialog::ReviewDialog", 1));
    EXPECT_TRUE(expectText("要写评价，还是要报告问题？"));
    ASSERT_TRUE(tap("reviewButton"));
    EXPECT_TRUE(expectGone("Dialog::ReviewDialog"));
    bool storePage = false;
    // Other Java calls may have been recorded on the way, so the list is searched by name and not
    // by position.
    for (const auto& call : java().calls())
        storePage = storePage || call.name == "showOpenUrl";
    EXPECT_TRUE(storePage);
    EXPECT_EQ(storeInt("simRevue", 0), 0) << "the settings entry never marks the review as done";
}

TEST_F(SettingsScreen, TheInformationDialogOpensAndCloses)
{
    ASSERT_TRUE(reachSettings());
    ASSERT_TRUE(tap("setting5"));
    ASSERT_TRUE(waitFor("Setting::SettingDialog", 1));
    EXPECT_TRUE(expectText("关于游戏"));
    ASSERT_TRUE(tap("okButton"));
    EXPECT_TRUE(expectGone("Setting::SettingDialog"));
}

TEST_F(SettingsScreen, SharingToTwitterAddsTheHashtags)
{
    ASSERT_TRUE(reachSettings());
    ASSERT_TRUE(tap("shareTwitter"));
    ASSERT_TRUE(tap("shareLine"));
    std::vector<std::string> texts;
    // The second argument goes in front of the first, so each string names the target app and then
    // the text, as in "line.android|" followed by the message.
    for (const auto& call : java().calls())
        if (call.name == "showShareDialogJava")
            texts.push_back(std::get<std::string>(call.args.at(1)) + "|" + std::get<std::string>(call.args.at(0)));
    // This has to stop the test on failure, because the lines below index both entries.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("twitter.android|帅哥发来了信息！？\n", 0), 0u) << texts[0];
    EXPECT_NE(texts[0].find(" #ポルメリカ #ナミロ"), std::string::npos);
    EXPECT_EQ(texts[1].rfind("line.android|", 0), 0u) << texts[1];
    EXPECT_EQ(texts[1].find("#"), std::string::npos);
}

TEST_F(SettingsScreen, BackAndForthFromTheBackgroundAsksForTheReturnAdButNoLoadingPopup)
{
    java().record(GameSettings::kMainActivityClass, "showLocalNotification", "(Ljava/lang/String;II)V");
    java().record(GameSettings::kMainActivityClass, "cancelLocalNotification", "(I)V");
    ASSERT_TRUE(reachSettings());
    ASSERT_TRUE(run("advance 100\nbackground"));
    // No character waits for a message: the daily reminder at 21:00 local alone.
    const long long local = (clock().now() + 9 * 3600) % 86400;
    std::vector<std::string> shown;
    for (const auto& call : java().calls())
        if (call.name == "showLocalNotification")
            shown.push_back(std::to_string(std::get<int>(call.args.at(2))) + " " +
                            std::to_string(std::get<int>(call.args.at(1))));
    EXPECT_EQ(shown, std::vector<std::string>{"100 " + std::to_string(21 * 3600 - local)});
    // Cleared so that the cancel list below holds what the return to the foreground caused. That
    // list is compared in order: the reminder's 100 first, then 1, 2 and 3.
    java().clear();
    ASSERT_TRUE(run("foreground\nexpect-log AdManager::getFrequency:inters_return"));
    std::vector<int> cancelled;
    for (const auto& call : java().calls())
        if (call.name == "cancelLocalNotification")
            cancelled.push_back(std::get<int>(call.args.at(0)));
    EXPECT_EQ(cancelled, (std::vector<int>{100, 1, 2, 3}));
    // The popup is looked for twice, after two frames and again after six more seconds, so that
    // one that comes late is caught as well.
    frames(2);
    EXPECT_TRUE(expectGone("common::LoadingPopup"));
    ASSERT_TRUE(run("run 6"));
    EXPECT_TRUE(expectGone("common::LoadingPopup"));
    EXPECT_TRUE(find("Setting::SettingLayer") != nullptr);
}

TEST_F(SettingsScreen, TheBackButtonGoesHome)
{
    ASSERT_TRUE(reachSettings());
    ASSERT_TRUE(tap("onBackBtn"));
    ASSERT_TRUE(waitFor("MainGame", 1));
    // The home screen must take the place of the settings layer, so finding MainGame is not
    // enough.
    EXPECT_EQ(find("Setting::SettingLayer"), nullptr);
}

TEST_F(SettingsScreen, LooksAsDrawn)
{
    ASSERT_TRUE(reachSettings());
    expectScreenshot("settings");
}

} // namespace
