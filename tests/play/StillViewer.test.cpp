/*
 * Opens the still viewer from a friend's card and checks its sliding bar, its share texts and its
 * closing. The fixture sets character 3 up as cleared, and openViewer() goes from the friend list
 * through that character's card to the dialog. The card stays underneath while the viewer is open
 * and is expected to be there after it closes.
 */
#include "MessengerTest.h"

#include "Common/GameSettings.h"
#include "Common/SimFunc.h"
#include "Common/Still/StillSprite.h"
#include "GameDialog/LimeFriendStillDialog.h"

#include "engine/scene/LayerColor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Dialog::LimeFriendStillDialog;

constexpr const char* kShareSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// Character 3's happy ending was reached once: its card offers the stills.
class StillViewer : public gametest::MessengerTest {
protected:
    void SetUp() override
    {
        MessengerTest::SetUp();
        cleared(3, 90.0f);
        java().record(GameSettings::kMainActivityClass, "showShareStillDialogJava", kShareSignature);
    }
    // Looks the dialog up anew and gives null once it is gone, since dynamic_cast passes null
    // through. The closing test depends on this, so it calls viewer() again and keeps no earlier
    // pointer.
    LimeFriendStillDialog* viewer() const
    {
        return dynamic_cast<LimeFriendStillDialog*>(find("Dialog::LimeFriendStillDialog"));
    }
    ::testing::AssertionResult openViewer()
    {
        if (auto on = startOn(2); !on)
            return on;
        if (auto tapped = tapIn(row(3), "charaDetailButton"); !tapped)
            return tapped;
        if (auto card = run("run 0.5\ntap stillButton"); !card)
            return card;
        return run("run 0.2\nexpect Dialog::LimeFriendStillDialog");
    }
};

TEST_F(StillViewer, ShowsTheStillsAndTheBarSlidesAwayAndBackOnTaps)
{
    ASSERT_TRUE(openViewer());
    auto* still = viewer();
    ASSERT_NE(still->getStill(), nullptr);
    EXPECT_GT(still->getStill()->getStillCount(), 0);
    // A 1136-high window with ads: the bar rests on the banner's space.
    EXPECT_FLOAT_EQ(still->getBarRest().y, 100.0f);
    EXPECT_FLOAT_EQ(still->getStillBar()->getPositionY(), 100.0f);
    ASSERT_TRUE(runner().isShown("stillCloseButton"));
    expectScreenshot("still_viewer");

    ASSERT_TRUE(tap("@320,600"));
    EXPECT_TRUE(still->isBarMoving());
    EXPECT_FALSE(runner().isShown("stillCloseButton")) << "the close button goes with the bar";
    // If this tap were taken as a second toggle, the bar would not end up hidden as expected
    // below.
    ASSERT_TRUE(tap("@320,600")) << "a tap while it moves does nothing";
    runSeconds(0.5);
    EXPECT_TRUE(still->isBarHidden());
    // The sum is -280, against 100 at rest, so the bar has moved down by 380.
    EXPECT_FLOAT_EQ(still->getStillBar()->getPositionY(), 100.0f - 20.0f + 40.0f - 400.0f);

    ASSERT_TRUE(tap("@320,600"));
    runSeconds(0.5);
    EXPECT_FALSE(still->isBarHidden());
    EXPECT_FLOAT_EQ(still->getStillBar()->getPositionY(), 100.0f);
    EXPECT_TRUE(runner().isShown("stillCloseButton"));

    const int first = still->getStill()->getCurrentStill();
    ASSERT_TRUE(tap("nextStillButton"));
    // With a single still there is no other one to go to, so the change is checked from two stills
    // up.
    if (still->getStill()->getStillCount() > 1) {
        EXPECT_NE(still->getStill()->getCurrentStill(), first);
    }
}

TEST_F(StillViewer, SharesTheStillWithTheChineseFooter)
{
    ASSERT_TRUE(openViewer());
    // Drops the calls made on the way here, so that the three shares are the whole list and can be
    // read by index.
    java().clear();
    // The card's share buttons have the same names; the viewer's are drawn over them.
    ASSERT_TRUE(run("tap shareTwitter\ntap shareFacebook\ntap shareLine"));
    const auto calls = java().calls();
    ASSERT_EQ(calls.size(), 3u);
    const std::string head = common::SimFunc::getCharaSnsText(3);
    const std::string link = GameSettings::kStoreShortLink;
    const std::string shortFooter = std::string("▼波尔梅卡～卡洛温！～▼ \n ") + link;
    // The text is cut at its %s and the footer is put there. If it had no %s, find() would give
    // npos and substr would keep the whole text.
    const std::string pattern = head.substr(0, head.find("%s"));
    // The first share, to Twitter, ends in hashtags after an empty line; the second, to Facebook,
    // ends with the link.
    EXPECT_EQ(std::get<std::string>(calls[0].args[0]), pattern + shortFooter + " \n\n #波尔梅卡 #洛温");
    EXPECT_EQ(std::get<std::string>(calls[1].args[0]), pattern + shortFooter);
    for (const auto& call : calls) {
        EXPECT_EQ(call.name, "showShareStillDialogJava");
        EXPECT_EQ(std::get<std::string>(call.args[2]), "Share/pic_stillSns03.jpg");
    }
}

TEST_F(StillViewer, TheCloseButtonClosesOnceWithTheCancelSound)
{
    ASSERT_TRUE(openViewer());
    // The sound may have played earlier, so the count is compared with this one: exactly one more
    // means that the close ran once.
    const int before = effectCount("Sounds/cancell.mp3");
    ASSERT_TRUE(tap("stillCloseButton"));
    frames(2);
    EXPECT_EQ(viewer(), nullptr);
    EXPECT_EQ(effectCount("Sounds/cancell.mp3"), before + 1);
    EXPECT_TRUE(runner().isShown("Dialog::CharaDetailDialog")) << "the card stays";
}

} // namespace
