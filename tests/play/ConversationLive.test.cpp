/*
 * Drives the running game through a character's conversation and compares the screen with the
 * stored progress. A test seeds the store, goes home and opens the conversation, then taps and
 * answers like a player or calls a screen handler directly. Results are read back as block tags,
 * layout heights and stored keys. Seeds are written before the conversation is opened, because the
 * column is built from them. Later fixtures feed in a changed ending table, call the message
 * handlers and time the video offer.
 */
#include "RouteTest.h"

#include "Common/GameManager.h"
#include "GameDialog/VideoDialog.h"
#include "PlatformBridges/ADFMovieReward.h"
#include "PlatformBridges/AdSettings.h"
#include "PlatformBridges/Plavio.h"
#include "GameItems/LimeItems/MovieBtnItem.h"
#include "ScriptRunner.h"

#include "Common/SimFunc.h"
#include "engine/director/Director.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ostream>
#include <vector>

namespace {

using gametest::RouteTest;
using Lime::LimeTalkDetailLayer;

// Comparing lists of these tags checks content and order together. Kind 1 is a first speaker's
// message, 3 the player's answer, 4 an ending message and 11 a photo. The middle number is the
// question, or the entry within an ending, so tag(1, 1, 2) is the second message of question 1.
int tag(int kind, int q, int i)
{
    return LimeTalkDetailLayer::blockTag(kind, q, i);
}

class ConversationLive : public RouteTest {
protected:
    // Needs an open conversation, since conversation() is null once the screen has been left.
    std::vector<int> tags() const { return conversation()->getBlockTags(); }
};

// Taking an answer back must undo the stored choice, its time, the score and the block together.
// Otherwise the question could not be answered a second time from the same starting point.
TEST_F(ConversationLive, TheVideoOfferTakesTheLastAnswerBack)
{
    seedStoreFloat("simChara01Param", 20.0f);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    ASSERT_TRUE(answer(Lime::AnswerTimelineGood));
    ASSERT_TRUE(run("wait-workers"));
    // The good answer is worth 4 here: 20 + 4 = 24. The take-back below must remove exactly that
    // amount and land on 20 again.
    EXPECT_FLOAT_EQ(storeFloat("simChara01Param"), 24.0f);
    EXPECT_EQ(tags(), (std::vector<int>{tag(1, 1, 1), tag(1, 1, 2), tag(3, 1, 1)}));

    // The offer button posts the question it was shown for; the offer dialog plays the video.
    postTagged("simLimeMovieDialog", 1);
    runSeconds(0.5);
    ASSERT_NE(find("Dialog::VideoDialog"), nullptr);
    ASSERT_TRUE(tap("showVideoButton"));
    frames(2);
    EXPECT_EQ(storeString("simUserChoiceChara01QuestionNo01"), "");
    EXPECT_EQ(storeInt("simUserChoiceTimeChara01QuestionNo01"), 0);
    EXPECT_FLOAT_EQ(storeFloat("simChara01Param"), 20.0f);
    EXPECT_EQ(tags(), (std::vector<int>{tag(1, 1, 1), tag(1, 1, 2)})) << "the answer block is gone";
    // The content height has to shrink with the removed block. The expected value is added up from
    // the blocks that remain, so it does not depend on font or bubble sizes.
    EXPECT_EQ(conversation()->getContentHeight(), [&] {
        float h = 0;
        for (engine::Node* b : conversation()->getLineBlockList())
            h += b->getContentSize().height;
        return h;
    }());
    // The offer closes; the same question can be answered again, its reply due later as before.
    runSeconds(1.0);
    // The offer may still be up after a second, showing either of two buttons. It has to be gone
    // before the next answer can be tapped.
    if (runner().isShown("Dialog::VideoDialog")) {
        ASSERT_TRUE(tap(runner().isShown("okButton") ? "okButton" : "closeButton"));
    }
    runSeconds(0.5);
    ASSERT_TRUE(answer(Lime::AnswerTimelineExcellent));
    EXPECT_EQ(storeString("simUserChoiceChara01QuestionNo01"), "AnswerExcellent");
    ASSERT_TRUE(run("wait-workers"));
    // A read time later than the current clock shows that the second answer scheduled a new reply
    // instead of reusing one already due.
    EXPECT_GT(storeInt("simChara01QuestionNo02ReadTime"), static_cast<int>(clock().now()));
}

TEST_F(ConversationLive, TakingBackWithNoAnswerShownTakesNoBlockAndAnEmptyColumnIsSafe)
{
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    const std::vector<int> before = tags();
    // The handler is called directly because no offer is shown without an answer. It must look at
    // the kind of the last block: here that is a message of question 1, not an answer of kind 3.
    conversation()->__recoveryChoice(common::GameManager::getInstance());
    EXPECT_EQ(tags(), before) << "the last message is no answer and stays";
}

TEST_F(ConversationLive, AnEmptyColumnTakesATakeBackWithoutHarm)
{
    // Question number 0 means nothing has arrived yet, so character 2 opens with no blocks and a
    // height of 0. The take-back then has no last block to look at.
    seedStore("simChara02QuestionNo", 0);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(2));
    EXPECT_TRUE(tags().empty());
    conversation()->__recoveryChoice(common::GameManager::getInstance());
    EXPECT_TRUE(tags().empty());
    EXPECT_FLOAT_EQ(conversation()->getContentHeight(), 0.0f);
}

// The seeds describe question 1 answered a minute ago, with the character due to read it in 10
// minutes and question 2 due in an hour. The number must become 2 without the clock being moved
// that far.
TEST_F(ConversationLive, ReplyNowFromHomeShowsTheNextQuestionWhenOpened)
{
    seedStore("simStaminaMax", 12);
    seedStore("simNowStamina", 12);
    seedStore("simUserChoiceChara01QuestionNo01", "AnswerGood");
    seedStore("simUserChoiceTimeChara01QuestionNo01", kStart - 60);
    // The leading space is part of the key. ConversationRoute reads the same spelling, so dropping
    // it would seed a different key.
    seedStore(" simUserChara01QuestionBrowse", 1);
    seedStore("simChara01QuestionPushReadTime", kStart + 600);
    seedStore("simChara01QuestionNo02ReadTime", kStart + 3600);
    seedStoreBool("simFirstOpenTalkDetailChara01", true);
    ASSERT_TRUE(reachHome());
    // Ten taps on the card bring question 2 forward. Only the tap after them is expected to open
    // the conversation, so the count matters.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(tap("@88,810"));
        frames(2);
    }
    ASSERT_TRUE(run("wait-workers"));
    EXPECT_EQ(storeInt("simChara01QuestionNo"), 2);
    ASSERT_TRUE(tap("@88,810"));
    runSeconds(0.5);
    ASSERT_NE(conversation(), nullptr) << "the card opens the conversation now";
    EXPECT_EQ(conversation()->getQuestionNo(), 2);
    EXPECT_EQ(tags(), (std::vector<int>{tag(1, 1, 1), tag(1, 1, 2), tag(3, 1, 1), tag(1, 2, 1), tag(1, 2, 2)}));
    // Index 2 is the answer block, after the two messages of question 1. Its "Kidoku" child is the
    // read mark, which must show because question 2 has already arrived.
    engine::Node* answered = conversation()->getLineBlockList()[2];
    EXPECT_TRUE(answered->getChildByName("Kidoku")->isVisible());
    EXPECT_TRUE(expectText("既読"));
}

TEST_F(ConversationLive, TheBarMovesAFullColumnAndALateMoveNeverSizesAClosedOne)
{
    // Questions 1 to 6 answered and read: more messages than the view holds.
    for (int q = 1; q <= 6; ++q) {
        const std::string n = (q < 10 ? "0" : "") + std::to_string(q);
        const std::string next = (q + 1 < 10 ? "0" : "") + std::to_string(q + 1);
        seedStore("simUserChoiceChara01QuestionNo" + n, "AnswerGood");
        seedStore("simUserChoiceTimeChara01QuestionNo" + n, kStart - 9000 + q * 600);
        seedStore("simChara01QuestionNo" + next + "ReadTime", kStart - 8900 + q * 600);
    }
    seedStore("simChara01QuestionNo", 7);
    seedStore("simChara01QuestionPushRead", 6);
    seedStoreBool("simFirstOpenTalkDetailChara01", true);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    auto* screen = conversation();
    const float closed = screen->getContainerHeight();
    // Precondition for the rest of the test: only a column taller than the view moves with the
    // bar. The inner height then equals the content height, while a short column gets the view
    // height instead.
    ASSERT_GT(screen->getContentHeight(), closed);
    EXPECT_FLOAT_EQ(screen->getInnerHeight(), screen->getContentHeight());

    // Opening the bar changes the container height at once, but the scroll view rises and shrinks
    // over a short move, hence the 0.3 seconds before it is measured. Closing is checked without
    // running a frame, so it must take effect immediately.
    screen->__viewUp(nullptr);
    EXPECT_FLOAT_EQ(screen->getContainerHeight(), closed - LimeTalkDetailLayer::kBarOpenHeight);
    runSeconds(0.3);
    EXPECT_FLOAT_EQ(screen->getScrollView()->getPositionY(), screen->getFooterHeight() + 323.0f);
    EXPECT_FLOAT_EQ(screen->getScrollView()->getViewSize().height, closed - 323.0f);
    screen->__viewDown(nullptr);
    EXPECT_FLOAT_EQ(screen->getScrollView()->getViewSize().height, closed);
    EXPECT_FLOAT_EQ(screen->getScrollView()->getPositionY(), screen->getFooterHeight());

    // Closed again before the move ended.
    screen->__viewUp(nullptr);
    frames(3);
    // Closing after three frames leaves the opening move unfinished. If that move still ran to its
    // end, it would shrink the view by 323 under a closed bar; the 0.3 seconds give it time to
    // show.
    screen->__viewDown(nullptr);
    runSeconds(0.3);
    EXPECT_FLOAT_EQ(screen->getContainerHeight(), closed);
    EXPECT_FLOAT_EQ(screen->getScrollView()->getViewSize().height, closed);
    EXPECT_FLOAT_EQ(screen->getScrollView()->getPositionY(), screen->getFooterHeight());
}

// Two messages do not fill the view, so lifting the column for the bar would gain nothing. The
// scroll view keeps its position and size, and only the container height follows the bar.
TEST_F(ConversationLive, AShortColumnStaysWhileTheBarOpensAndHangsFromTheTop)
{
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    auto* screen = conversation();
    const float closed = screen->getContainerHeight();
    EXPECT_FLOAT_EQ(screen->getInnerHeight(), closed);
    const auto& blocks = screen->getLineBlockList();
    ASSERT_EQ(blocks.size(), 2u);
    // Positions are bottom edges with y pointing up, so a block's top is its y plus its height.
    // The first top touches the view height and the second touches the bottom of the first.
    EXPECT_FLOAT_EQ(blocks[0]->getPositionY() + blocks[0]->getContentSize().height, closed) << "the first block at the top";
    EXPECT_FLOAT_EQ(blocks[1]->getPositionY() + blocks[1]->getContentSize().height, blocks[0]->getPositionY());
    screen->__viewUp(nullptr);
    runSeconds(0.3);
    EXPECT_FLOAT_EQ(screen->getScrollView()->getPositionY(), screen->getFooterHeight());
    EXPECT_FLOAT_EQ(screen->getScrollView()->getViewSize().height, closed);
    screen->__viewDown(nullptr);
    EXPECT_FLOAT_EQ(screen->getContainerHeight(), closed);
}

TEST_F(ConversationLive, APhotoPressReleasedElsewhereOpensNothing)
{
    seedStore("simChara01QuestionNo", 3);
    seedStore("simChara01QuestionNo03ReadTime", kStart - 30);
    seedStoreBool("simFirstOpenTalkDetailChara01", true);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    engine::Node* photoBlock = nullptr;
    for (engine::Node* b : conversation()->getLineBlockList())
        if (b->getTag() == tag(11, 3, 1))
            photoBlock = b;
    ASSERT_NE(photoBlock, nullptr);
    // This 11 is the button's own tag inside the block, looked up separately from the kind 11 in
    // tag(11, 3, 1).
    engine::Node* photo = photoBlock->getChildByTag(11);
    ASSERT_NE(photo, nullptr) << "the photo button carries the photo number";
    // The touch phases are passed in by hand. A press darkens the photo to 166, and a cancelled
    // press must bring it back to 255, or the photo would stay dark.
    conversation()->__onImageButton(photo, engine::Button::TouchEventType::BEGAN);
    EXPECT_EQ(photo->getColor().r, 166);
    conversation()->__onImageButton(photo, engine::Button::TouchEventType::CANCELED);
    EXPECT_EQ(photo->getColor().r, 255);
}

TEST_F(ConversationLive, BackSlidesToTheTalkList)
{
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    ASSERT_TRUE(tap("onBackBtn"));
    ASSERT_TRUE(waitFor("Lime::LimeLayer", 1));
    // The old screen stays alive while the two slide, so conversation() is null only after the
    // move has ended.
    runSeconds(0.5);
    EXPECT_EQ(conversation(), nullptr);
    EXPECT_EQ(common::GameManager::getInstance()->getViewRelationId(), 0);
    EXPECT_EQ(common::GameManager::getInstance()->getNowViewType(), 3);
}

// A bad answer to question 4 starts an ending. The tap on the back button itself still succeeds;
// it is the screen that ignores it, so the viewed character stays 1.
TEST_F(ConversationLive, BackDoesNothingOnceAnEndingWasReached)
{
    seedStore("simChara01QuestionNo", 4);
    seedStore("simChara01QuestionNo04ReadTime", kStart - 30);
    seedStoreBool("simFirstOpenTalkDetailChara01", true);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    ASSERT_TRUE(answer(Lime::AnswerTimelineBad));
    ASSERT_TRUE(conversation()->isEnded());
    ASSERT_TRUE(tap("onBackBtn"));
    runSeconds(0.5);
    ASSERT_NE(conversation(), nullptr);
    EXPECT_EQ(common::GameManager::getInstance()->getViewRelationId(), 1);
}

} // namespace

namespace {

using gametest::RouteTest;

class ConversationTables : public RouteTest {};

// Entry keys are strings, so "10" would sort before "3" as text. The expected order 1, 3, 10 needs
// them compared as numbers, with the missing 2 stepped over and "x" skipped.
TEST_F(ConversationTables, EndingEntriesWithAGapOrAStrayKeyShowEveryNumberedEntryInOrder)
{
    seedStoreBool("simChara01BadEnd01Clear", true);
    seedStoreBool("simFirstOpenTalkDetailChara01", true);
    ASSERT_TRUE(reachHome());
    // A local copy of character 1's table is edited and handed to the scene directly, which is why
    // the conversation is not opened with openConversation here.
    engine::VariantMap game = common::SimFunc::getRelationGameList(1);
    auto entry = [](const char* text) {
        engine::VariantMap e;
        e["OpponentFlag"] = engine::VariantValue(true);
        e["Text"] = engine::VariantValue(engine::VariantVector{engine::VariantValue(text)});
        return engine::VariantValue(e);
    };
    engine::VariantMap list;
    list["1"] = entry("one");
    list["3"] = entry("three");
    list["10"] = entry("ten");
    list["x"] = entry("stray");
    engine::VariantMap ending;
    ending["LimeText"] = engine::VariantValue(list);
    game["BadEnd01Text"] = engine::VariantValue(ending);
    engine::Director::getInstance()->replaceScene(
        LimeTalkDetailLayer::scene(1, game, common::SimFunc::toRelationTagGetCharacterList(1)));
    runSeconds(0.5);
    ASSERT_NE(conversation(), nullptr);
    const std::vector<int> all = conversation()->getBlockTags();
    // Messages of the question come first in the column, so only the last three blocks belong to
    // the ending.
    const std::vector<int> tail(all.end() - 3, all.end());
    EXPECT_EQ(tail, (std::vector<int>{tag(4, 1, 1), tag(4, 3, 1), tag(4, 10, 1)}));
    EXPECT_FALSE(expectText("stray"));
}

TEST_F(ConversationTables, ASecondReportForAnAnsweredQuestionScoresNothing)
{
    seedStoreFloat("simChara01Param", 20.0f);
    seedStoreBool("simFirstOpenTalkDetailChara01", true);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    ASSERT_TRUE(answer(Lime::AnswerTimelineGood));
    engine::RefPtr<engine::Node> again(engine::Node::create());
    again->setTag(Lime::AnswerTimelineExcellent);
    // The node's tag carries the answer kind. The question already has its answer, so the score
    // stays at 20 + 4 = 24 and the column at two messages plus one answer.
    conversation()->__setCharaPercentage(again.get());
    EXPECT_FLOAT_EQ(storeFloat("simChara01Param"), 24.0f);
    EXPECT_EQ(storeString("simUserChoiceChara01QuestionNo01"), "AnswerGood");
    EXPECT_EQ(conversation()->getBlockTags().size(), 3u);
}

} // namespace

namespace {

class ConversationHandlers : public RouteTest {
protected:
    void SetUp() override
    {
        RouteTest::SetUp();
        seedStoreBool("simFirstOpenTalkDetailChara01", true);
    }
    // The handlers under test read the character number from the node's tag. The RefPtr keeps the
    // node alive until the call that uses tagged(n).get() has finished.
    static engine::RefPtr<engine::Node> tagged(int relationId)
    {
        engine::RefPtr<engine::Node> node(engine::Node::create());
        node->setTag(relationId);
        return node;
    }
};

TEST_F(ConversationHandlers, MessagesThatDidNotAdvanceAddNothingButTheSoundPlays)
{
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    const std::vector<int> before = conversation()->getBlockTags();
    const int sounds = effectCount("Sounds/lime.mp3");
    // The stored question number has not changed, so there is nothing to add, yet the sound plays.
    // A message for character 2 is dropped before the sound.
    conversation()->__setNewQuestion(tagged(1).get());
    EXPECT_EQ(conversation()->getBlockTags(), before);
    EXPECT_EQ(effectCount("Sounds/lime.mp3"), sounds + 1);
    // Another character's message changes nothing here.
    conversation()->__setNewQuestion(tagged(2).get());
    EXPECT_EQ(conversation()->getBlockTags(), before);
    EXPECT_EQ(effectCount("Sounds/lime.mp3"), sounds + 1);
    // A read mark for a question with no answer shown changes nothing.
    conversation()->__setReadChoice(tagged(1).get());
    EXPECT_EQ(conversation()->getBlockTags(), before);
}

TEST_F(ConversationHandlers, AKeyQuestionShowsItsBadgeUntilItIsAnswered)
{
    seedStore("simChara01QuestionNo", 4);
    seedStore("simChara01QuestionNo04ReadTime", kStart - 30);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    runSeconds(0.5);
    EXPECT_TRUE(runner().isShown("keyAnswer"));
    ASSERT_TRUE(answer(Lime::AnswerTimelineGood));
    EXPECT_FALSE(runner().isShown("keyAnswer"));
}

} // namespace

namespace {

// The video offer after an answer: half a second later, for a bad or good answer to an
// ordinary question only, with "video_2" at 100 % and a video ready.
struct OfferCase {
    const char* what;
    int question;
    // Passed on to answer(); in the table below 0 is bad, 1 good and 2 excellent.
    int kind;
    bool offered;
};

class ConversationVideoOffer : public RouteTest, public ::testing::WithParamInterface<OfferCase> {
protected:
    // The ad settings and the video flag are static and outlive the fixture, so they are reset
    // here to keep an offer from leaking into other tests.
    void TearDown() override
    {
        Plavio::adSetting.clear();
        Adfurikun::ADFMovieReward::setVideoReady(false);
        RouteTest::TearDown();
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OfferCase. Failures then show the case's text instead of its raw bytes.
void PrintTo(const OfferCase& c, std::ostream* os)
{
    *os << c.what;
}

TEST_P(ConversationVideoOffer, ComesHalfASecondAfterABadOrGoodOrdinaryAnswer)
{
    const OfferCase& c = GetParam();
    seedStoreBool("simFirstOpenTalkDetailChara01", true);
    seedStore("simChara01QuestionNo", c.question);
    // The fixed "0" pads one digit only, so a case's question has to be 1 to 9: 4 gives
    // "simChara01QuestionNo04ReadTime".
    seedStore("simChara01QuestionNo0" + std::to_string(c.question) + "ReadTime", kStart - 30);
    ASSERT_TRUE(reachHome());
    Plavio::adSetting.clear();
    Plavio::setJsonData(nlohmann::json::parse(
        R"({"5":[{"ad_network_id":"8","frequency":"100"},{"ad_network_id":"8","frequency":"100"}]})"));
    Adfurikun::ADFMovieReward::setVideoReady(true);
    ASSERT_TRUE(openConversation(1));
    Lime::MovieBtnItem* button = conversation()->getLimeMovieBtn();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(answer(c.kind));
    EXPECT_NE(button->getTimeline(), Lime::MovieTimelineIn) << "not before half a second";
    runSeconds(0.6);
    EXPECT_EQ(button->getTimeline() == Lime::MovieTimelineIn, c.offered);
    if (c.offered) {
        // The offer must remember its question, because that is the one whose answer a watched
        // video takes back.
        EXPECT_EQ(button->getQuestionNo(), c.question);
    }
}

const OfferCase kOffers[] = {
    {"ordinary, bad", 1, 0, true},
    {"ordinary, good", 1, 1, true},
    {"ordinary, excellent", 1, 2, false},
    {"key question (status 2), good: no ending and no offer", 4, 1, false},
};

// Cases are numbered by their place in kOffers, so new ones added at the end leave existing test
// names unchanged.
INSTANTIATE_TEST_SUITE_P(Answers, ConversationVideoOffer, ::testing::ValuesIn(kOffers));

} // namespace
