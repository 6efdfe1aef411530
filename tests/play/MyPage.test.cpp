/*
 * Plays the player's page of the messenger, tab 4, from a seeded store. Each test writes its
 * totals and name with seedStore, opens the page with startOn(4), and then compares labels, found
 * by node name, with the exact strings expected. The seeding has to come first, because a count
 * that changes while the page is open does not reach its labels. The later tests go on through the
 * profile dialog and the opening movie's question by running script lines.
 */
#include "MessengerTest.h"

#include "Common/DataManager.h"
#include "Common/GameSettings.h"
#include "GameLayers/Lime/LimeMyPageLayer.h"
#include "GameLayers/Lime/LimeMyPageLayerCcb.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MyPage : public gametest::MessengerTest {
protected:
    // A node of the page (the friend rows use some of the same names).
    engine::Node* onPage(const std::string& name) const
    {
        // Gives null while the messenger, its tab or the page's node is absent, so the callers
        // need no check of their own before asking.
        return page() && page()->getPage() ? page()->getPage()->getChildByName(name) : nullptr;
    }
    std::string text(const std::string& label) const
    {
        // The cast gives null both for a missing node and for one that is not a label. Either way
        // the placeholder fails the comparison and names the label in the message.
        auto* l = dynamic_cast<engine::Label*>(onPage(label));
        return l ? l->getString() : "<no label " + label + ">";
    }
    struct Shown {
        const char* label;
        const char* text;
    };
    void expectShown(const std::vector<Shown>& shown) const
    {
        // EXPECT rather than ASSERT, so that one run reports each label that differs.
        for (const Shown& s : shown)
            EXPECT_EQ(text(s.label), s.text) << s.label;
    }
};

TEST_F(MyPage, AFreshGameShowsItsThreeCharactersAndNothingElseYet)
{
    // SetUp opens characters 1 to 3 through their flags but does not write this total, so it is
    // seeded here to agree with them.
    seedStore("simTotalOpenChara", 3);
    seedStore("simUserName", "Yuki");
    ASSERT_TRUE(startOn(4));
    expectShown({{"listName", "Yuki"},
                 {"AllEndingNum", "0"}, {"AllEndingMaxNum", "/8"},
                 {"HappyEndNum", "0"}, {"HappyEndMaxNum", "/8"},
                 {"ClearQuestNum", "0"}, {"ClearQuestMaxNum", "/25"},
                 {"OpenCharaNum", "3"}, {"OpenCharaMaxNum", "/8"},
                 {"ViewBadEndNum", "0次"}, {"ReturnPlayNum", "0次"}, {"UseCandyNum", "0次"},
                 {"UseStaminaNum", "0次"}, {"LoginDaysNum", "0日"}});
    auto* icon = dynamic_cast<engine::Sprite*>(onPage("charaImage"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(icon->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("myicon_women.png")));
}

TEST_F(MyPage, CountsStopAtTheirMaximaAndStatisticsDoNot)
{
    // Totals above a maximum are shown as the maximum: 9 endings show as 8 and 30 quests as 25.
    // The 8 happy endings sit exactly on the limit, and the 5 open characters below it show
    // unchanged.
    seedStore("simTotalEndingClear", 9);
    seedStore("simTotalHappyEndClear", 8);
    seedStore("simTotalQuestClear", 30);
    seedStore("simTotalOpenChara", 5);
    seedStore("simTotalViewBadEnd", 14);
    seedStore("simTotalRestartGame", 2);
    seedStore("simTotalUseStaminaMaxUp", 1);
    seedStore("simTotalUseStamina", 1234);
    seedStore("simTotalAppLaunch", 120);
    ASSERT_TRUE(startOn(4));
    expectShown({{"AllEndingNum", "8"}, {"HappyEndNum", "8"}, {"ClearQuestNum", "25"}, {"OpenCharaNum", "5"},
                 {"ViewBadEndNum", "14次"}, {"ReturnPlayNum", "2次"}, {"UseCandyNum", "1次"},
                 {"UseStaminaNum", "1234次"}, {"LoginDaysNum", "120日"}});
    // The page is taller than its view: the player scrolls down to the opening movie.
    auto* view = page()->getScrollView();
    EXPECT_GT(view->getInnerContainerSize().height, view->getViewSize().height);
}

TEST_F(MyPage, ANameChangedThroughTheProfileDialogShowsAtOnceAndTheCountsStay)
{
    seedStore("simUserName", "Yuki");
    seedStore("simTotalRestartGame", 2);
    ASSERT_TRUE(startOn(4));
    ASSERT_EQ(text("listName"), "Yuki");
    ASSERT_TRUE(run("tap changeProfButton\nwait-for MyProfileDialog 1\nrun 0.5"));
    // Something counted meanwhile shows only when the messenger is opened again.
    common::DataManager::getInstance()->setTotalRestartGame();
    // Four backspaces remove the four letters of "Yuki"; with fewer, the rest would stay in front
    // of "Hana". The store and the page are then checked before endButton closes the dialog, which
    // shows that the new name does not wait for the closing.
    ASSERT_TRUE(run("tap EditBox\nbackspace\nbackspace\nbackspace\nbackspace\ntype Hana\nreturn\n"
                    "tap decisionBtn\ntap beginButton\nrun 0.5"));
    EXPECT_EQ(storeString("simUserName"), "Hana");
    EXPECT_EQ(text("listName"), "Hana");
    EXPECT_EQ(text("ReturnPlayNum"), "2次");
    ASSERT_TRUE(run("tap endButton\nrun 0.5\nexpect-gone MyProfileDialog"));
    EXPECT_EQ(text("listName"), "Hana");
}

TEST_F(MyPage, TheOpeningMovieIsOpenedOnlyAfterTheQuestion)
{
    // The recording starts before the tap, so that a call made ahead of the answer would be caught
    // by the empty check below.
    java().record(GameSettings::kMainActivityClass, "showOpenUrl", "(Ljava/lang/String;)V");
    ASSERT_TRUE(startOn(4));
    // The button lies further down the page, and a tap on a node clipped away by its view is
    // refused, so the drag has to come first.
    ASSERT_TRUE(run("drag 320,400 320,1000 20\nrun 1\ntap pvButton\nrun 0.5"));
    EXPECT_TRUE(expectText("打开YouTube。可以么？"));
    EXPECT_TRUE(java().calls().empty());
    ASSERT_TRUE(run("tap beginButton\nrun 0.5"));
    // ASSERT, because the next line indexes the first call.
    ASSERT_EQ(java().calls().size(), 1u);
    EXPECT_EQ(std::get<std::string>(java().calls()[0].args[0]), GameSettings::kOpeningMovieUrl);
}

} // namespace
