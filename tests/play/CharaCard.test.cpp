/*
 * Tests the character card on the messenger screen, driven by small scripts of taps, waits and
 * expectations. A test seeds the store first, calls startOn, then opens a card from a friend row
 * or through viewCharaDetail. It then checks the visible nodes, the store, the recorded Java calls
 * and the sprite frame cache. Two cards can be open together and share one sprite sheet, so
 * several checks count cards instead of looking up a single one.
 */
#include "MessengerTest.h"

#include "Common/GameSettings.h"
#include "Common/SpriteSheetUse.h"
#include "GameDialog/CharaDetailDialog.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Scale9Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Dialog::CharaDetailDialog;

constexpr const char* kRikuSheet = "ccbResources/Menu/Profile/ProfRiku.plist";
// Three strings, which is why the share test reads all three arguments as std::string.
constexpr const char* kShareSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

class CharaCard : public gametest::MessengerTest {
protected:
    // The base is set up first because java() comes from it.
    void SetUp() override
    {
        MessengerTest::SetUp();
        java().record(GameSettings::kMainActivityClass, "showShareCharaDialogJava", kShareSignature);
    }
    // Null when no card is open, which the tests use as proof of closing. With two open, the first
    // test relies on getting the later one.
    CharaDetailDialog* card() const { return dynamic_cast<CharaDetailDialog*>(find("Dialog::CharaDetailDialog")); }
    std::vector<CharaDetailDialog*> cards() const
    {
        std::vector<CharaDetailDialog*> found;
        for (engine::Node* child : messenger()->getDialogContainer()->getChildren())
            if (auto* c = dynamic_cast<CharaDetailDialog*>(child))
                found.push_back(c);
        return found;
    }
    // Opens the card from the friend row's card area.
    ::testing::AssertionResult openFromRow(int relationId)
    {
        // A failed tap is returned as it is, so the assertion in the test reports the tap's own
        // message instead of a missing dialog.
        if (auto tapped = tapIn(row(relationId), "charaDetailButton"); !tapped)
            return tapped;
        return run("run 0.5\nexpect Dialog::CharaDetailDialog");
    }
    // Also false when the sprite was not found or the frame is not loaded, so callers can pass the
    // result of a dynamic_cast unchecked.
    static bool shows(engine::Sprite* sprite, const std::string& frame)
    {
        auto* f = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        return sprite && f && sprite->isFrameDisplayed(f);
    }
    static bool hasFrame(const std::string& frame)
    {
        return engine::SpriteFrameCache::getInstance()->hasSpriteFrame(frame);
    }
};

TEST_F(CharaCard, TheListOpensTheCardOfTheRowWithItsProfilePictures)
{
    ASSERT_TRUE(startOn(2));
    ASSERT_TRUE(openFromRow(2));
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->getRelationId(), 2);
    EXPECT_FALSE(card()->isListMode()) << "the list's sender has no name";
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(card()->getDialogBase()->getChildByName("charaName")),
                      "prof_name_riku.png"));
    EXPECT_TRUE(runner().isShown("cardView"));
    EXPECT_FALSE(runner().isShown("confirmView"));
    EXPECT_TRUE(runner().isShown("resetButton"));
    // A sender with a name (the conversation) opens it in the other mode.
    messenger()->viewCharaDetail(3, true);
    ASSERT_TRUE(run("run 0.5"));
    EXPECT_TRUE(card()->isListMode());
    EXPECT_EQ(card()->getRelationId(), 3);
    // Opening the second card does not replace the first.
    EXPECT_EQ(cards().size(), 2u);
    // A character the list does not have opens nothing.
    messenger()->viewCharaDetail(42, false);
    EXPECT_EQ(cards().size(), 2u);
    EXPECT_TRUE(run("expect-log no character 42"));
}

TEST_F(CharaCard, TheStillButtonWorksOnlyOnceTheHappyEndingWasFirstReached)
{
    // Only character 2 is cleared, so row 1 serves as the counterexample with its button disabled.
    cleared(2, 90.0f);
    ASSERT_TRUE(startOn(2));
    ASSERT_TRUE(openFromRow(1));
    EXPECT_FALSE(card()->getStillButton()->isEnabled());
    ASSERT_TRUE(run("tap closeButton\nrun 0.5"));
    EXPECT_EQ(card(), nullptr);
    ASSERT_TRUE(openFromRow(2));
    engine::ControlButton* still = card()->getStillButton();
    ASSERT_TRUE(still->isEnabled());
    auto* riku = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("bt_still_riku.png");
    // All three states must share one frame, so the button's picture stays the same when pressed
    // or disabled.
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGHLIGHTED,
                       engine::Control::State::DISABLED})
        EXPECT_EQ(still->getBackgroundSpriteForState(state)->getSpriteFrame(), riku);
    ASSERT_TRUE(run("tap stillButton"));
    EXPECT_TRUE(run("run 0.2\nexpect Dialog::LimeFriendStillDialog")) << "the card opens its stills";
}

TEST_F(CharaCard, TheRestartAsksFirstThenResetsTheRouteAndOpensTheConversationOnce)
{
    // Seeded before startOn, so the screen starts on a route already at question 6 with a bad
    // ending reached.
    seedStore("simChara02QuestionNo", 6);
    seedStoreFloat("simChara02Param", 70.0f);
    seedStoreFloat("simChara02MaxParam", 70.0f);
    seedStoreBool("simChara02BadEnd01Clear", true);
    seedStoreBool("simChara02BadEnd01FirstClear", true);
    ASSERT_TRUE(startOn(2));
    ASSERT_TRUE(openFromRow(2));
    // Keeps the card alive after it leaves the screen; the direct calls to its handlers below need
    // a live object.
    engine::RefPtr<CharaDetailDialog> held(card());

    ASSERT_TRUE(run("tap resetButton"));
    EXPECT_TRUE(runner().isShown("confirmView"));
    EXPECT_FALSE(runner().isShown("cardView"));
    ASSERT_TRUE(run("tap endButton"));
    EXPECT_TRUE(runner().isShown("cardView"));
    EXPECT_EQ(storeInt("simChara02QuestionNo"), 6) << "no is no";

    // The question goes from 6 back to 1 and the ending's clear flag is dropped, while its
    // first-clear flag survives.
    ASSERT_TRUE(run("tap resetButton\ntap beginButton"));
    EXPECT_EQ(storeInt("simChara02QuestionNo"), 1);
    EXPECT_FALSE(storeBool("simChara02BadEnd01Clear"));
    EXPECT_TRUE(storeBool("simChara02BadEnd01FirstClear")) << "what was won stays";
    EXPECT_EQ(storeInt("simTotalRestartGame"), 1);
    auto* manager = common::GameManager::getInstance();
    EXPECT_EQ(manager->getNowViewType(), 5);
    EXPECT_EQ(manager->getViewRelationId(), 2);
    EXPECT_EQ(card(), nullptr) << "the card hides at once";
    // Presses that still reach it do nothing more.
    held->__onBegin(nullptr, 0);
    held->__onEnd(nullptr, 0);
    // A second restart would have made this 2. isBegan staying true shows that the late end press
    // did not take the choice back.
    EXPECT_EQ(storeInt("simTotalRestartGame"), 1);
    EXPECT_TRUE(held->isBegan());
    // The conversation of the restarted route slides in.
    ASSERT_TRUE(run("wait-for Lime::LimeTalkDetailLayer 1"));
}

TEST_F(CharaCard, EachShareButtonSharesTheTextWithItsFooterAndTheCharactersPicture)
{
    ASSERT_TRUE(startOn(2));
    ASSERT_TRUE(openFromRow(3));
    ASSERT_TRUE(run("tap shareTwitter\ntap shareFacebook\ntap shareLine"));
    const auto calls = java().calls();
    // Fatal, because the loop below uses each call's index in the list of three expected texts, in
    // the order of the taps.
    ASSERT_EQ(calls.size(), 3u);
    const std::string head = std::string("悠做的奶油面包，是世界上最温柔的味道。▼波尔梅卡～卡洛温！～▼ \n ") +
                             GameSettings::kStoreShortLink;
    const std::vector<std::pair<std::string, std::string>> expected = {
        {head + " \n\n #ポルメリカ #ナミロ", "twitter.android"}, {head, "facebook.katana"}, {head, "line.android"}};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].name, "showShareCharaDialogJava");
        EXPECT_EQ(std::get<std::string>(calls[i].args[0]), expected[i].first) << i;
        EXPECT_EQ(std::get<std::string>(calls[i].args[1]), expected[i].second) << i;
        EXPECT_EQ(std::get<std::string>(calls[i].args[2]), "Share/pic_sns_chara03.png");
    }
}

TEST_F(CharaCard, AShareTextIsFilledAsDataNeverAsAFormat)
{
    ASSERT_TRUE(startOn(2));
    auto* made = CharaDetailDialog::create();
    ASSERT_NE(made, nullptr);
    // One card, not added to the dialog container, serves all the cases; the reference keeps it
    // alive through the loop.
    engine::RefPtr<CharaDetailDialog> card(made);
    const std::string link = GameSettings::kStoreShortLink;
    const std::string shortFooter = "▼波尔梅卡～卡洛温！～▼ \n " + link;
    struct Case {
        std::string text;
        bool group;
        int target;
        std::string shared;
    };
    // Only the first %s takes the footer and %% becomes %. In the first case "100%% sure %s %d %n
    // %s" keeps %d, %n and the second %s as plain text. A lone % at the end stays, and target 4
    // yields an empty text.
    const std::vector<Case> cases = {
        {"100%% sure %s %d %n %s", false, 2, "100% sure " + shortFooter + " %d %n %s"},
        {"no footer here", false, 3, "no footer here"},
        {"ends with %", false, 2, "ends with %"},
        {"group %s", true, 2, "group " + shortFooter},
        {"any %s", false, 4, ""},
    };
    for (const Case& c : cases) {
        engine::VariantMap record;
        record[c.group ? "CharaGroupSnsText" : "CharaSnsText"] = engine::VariantValue(c.text);
        // The key that the mode should not read gets a different text, so a mix-up of the two
        // would show in the result.
        record[c.group ? "CharaSnsText" : "CharaGroupSnsText"] = engine::VariantValue("the other text %s");
        card->setCharaData(record);
        card->setGroupMode(c.group);
        EXPECT_EQ(card->shareText(c.target), c.shared) << c.text;
    }
}

TEST_F(CharaCard, ClosingOneOfTwoCardsKeepsTheProfilePicturesTheOtherShows)
{
    ASSERT_TRUE(startOn(2));
    // The list alone must not have loaded the sheet, or the unloading checked later would prove
    // nothing.
    ASSERT_FALSE(hasFrame("prof_riku.png"));
    messenger()->viewCharaDetail(2, false);
    messenger()->viewCharaDetail(2, true);
    ASSERT_TRUE(run("run 0.5"));
    ASSERT_EQ(cards().size(), 2u);
    // Both cards show character 2, so the same sheet is counted twice. Closing one leaves the
    // frames in the cache; closing the other brings the count to 0 and removes them.
    EXPECT_EQ(common::SpriteSheetUse::count(kRikuSheet), 2);
    ASSERT_TRUE(run("tap closeButton\nrun 0.5"));
    ASSERT_EQ(cards().size(), 1u);
    EXPECT_TRUE(hasFrame("prof_riku.png")) << "the other card still shows them";
    EXPECT_TRUE(hasFrame("prof_text_riku.png"));
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(cards()[0]->getDialogBase()->getChildByName("charaName")),
                      "prof_name_riku.png"));
    ASSERT_TRUE(run("tap closeButton\nrun 0.5"));
    EXPECT_TRUE(cards().empty());
    EXPECT_FALSE(hasFrame("prof_riku.png")) << "the last card unloads the sheet";
    EXPECT_EQ(common::SpriteSheetUse::count(kRikuSheet), 0);
    // A sheet someone else loaded before stays after the card.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kRikuSheet));
    // The sheet was put in the cache directly, before the card opened, so the card's closing must
    // not remove it.
    messenger()->viewCharaDetail(2, false);
    ASSERT_TRUE(run("run 0.5\ntap closeButton\nrun 0.5"));
    EXPECT_TRUE(cards().empty());
    EXPECT_TRUE(hasFrame("prof_riku.png"));
}

} // namespace
