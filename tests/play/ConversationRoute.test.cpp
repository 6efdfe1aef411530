/*
 * Plays character 1's route from the first question to its endings and checks the stored keys and
 * the message column at each stage. The fixture's helpers carry the work: one answers a question
 * and moves the clock until the next arrives, another steps through an ending entry by entry.
 * Expected messages are computed from the same game tables the screen reads, so text changes need
 * no edits here. Endings are reached by play or by seeded flags, and reopening must rebuild the
 * column from the store alone.
 */
#include "RouteTest.h"

#include "Common/GameManager.h"
#include "Common/SimFunc.h"
#include "GameDialog/BadDialog.h"

#include "engine/scene/LayerColor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using gametest::RouteTest;
using Lime::LimeTalkDetailLayer;

// Kinds 1 and 2 are messages of the first and second speaker, 11 and 22 their photos, 3 the
// answer. In an ending the middle number is the entry instead of the question: tag(4, 2, 1) is the
// first message of entry 2.
int tag(int kind, int q, int i)
{
    return LimeTalkDetailLayer::blockTag(kind, q, i);
}

// The pattern may hold at most two int conversions; the compiler cannot check it, because it is
// not a literal at the call to snprintf. With 1 and 5, "simChara%02dQuestionNo%02dReadTime"
// becomes "simChara01QuestionNo05ReadTime". Text beyond 95 characters is cut off.
std::string key(const char* pattern, int a, int b = 0)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

// Character 1's route ("GameText/GameText.plist"): 12 questions; key questions 4 (status 2),
// 7 (92), 9 (4), 11 (94) and 12 (6); a photo in questions 3, 8 and 12, a second speaker in 5.
class ConversationRoute : public RouteTest {
protected:
    // Looked up afresh on each use, because reopening or restarting replaces the layer and a kept
    // pointer would refer to the old one.
    LimeTalkDetailLayer* screen() const { return conversation(); }
    std::vector<int> tags() const { return screen() ? screen()->getBlockTags() : std::vector<int>{}; }
    // Returns the first block with the tag, or null if there is none. Unlike tags(), it needs an
    // open conversation.
    engine::Node* block(int blockTag) const
    {
        for (engine::Node* b : screen()->getLineBlockList())
            if (b->getTag() == blockTag)
                return b;
        return nullptr;
    }
    // False covers three cases: no answer block, a block without the mark, and a mark that is
    // hidden. A false result alone therefore does not prove that the answer is shown.
    bool readMarkShown(int q) const
    {
        engine::Node* answerBlock = block(tag(3, q, 1));
        engine::Node* mark = answerBlock ? answerBlock->getChildByName("Kidoku") : nullptr;
        return mark && mark->isVisible();
    }
    // The blocks of question q's messages, in the order they show.
    std::vector<int> messageTags(int q) const
    {
        const engine::VariantMap question = common::SimFunc::getLimeQuestionList(common::SimFunc::getRelationGameList(1), q);
        std::vector<int> out;
        auto add = [&](const char* arrayKey, int kind) {
            auto found = question.find(arrayKey);
            if (found == question.end())
                return;
            for (std::size_t i = 1; i <= found->second.asVariantVector().size(); ++i)
                out.push_back(tag(kind, q, static_cast<int>(i)));
        };
        const bool first = question.count("QuestionFirstText") != 0;
        const bool second = question.count("QuestionSecondText") != 0;
        if (first) {
            add("QuestionFirstText", 1);
            add("QuestionFirstImage", 11);
        }
        if (second) {
            add("QuestionSecondText", 2);
            add("QuestionSecondImage", 22);
        }
        return out;
    }
    // Leaves and opens the conversation again: the same blocks in the same order.
    void expectReopenSame(const char* stage)
    {
        const std::vector<int> before = tags();
        ASSERT_TRUE(openConversation(1)) << stage;
        EXPECT_EQ(tags(), before) << "reopened " << stage;
    }
    // Answers question q with the kind and follows the schedule until the next question has
    // arrived, checking the stored keys on the way.
    void answerAndAwaitNext(int q, int kind, const char* answerKey)
    {
        SCOPED_TRACE("question " + std::to_string(q));
        ASSERT_EQ(screen()->getQuestionNo(), q);
        const float before = storeFloat("simChara01Param");
        const int now = static_cast<int>(clock().now());
        ASSERT_TRUE(answer(kind));
        EXPECT_EQ(storeString(key("simUserChoiceChara%02dQuestionNo%02d", 1, q)), answerKey);
        EXPECT_NEAR(storeInt(key("simUserChoiceTimeChara%02dQuestionNo%02d", 1, q)), now, 1);
        // A lower bound only, since the amount depends on the question and the answer. From 50 the
        // score may fall to 44 at most.
        EXPECT_GE(storeFloat("simChara01Param"), std::min(before, 100.0f) - 6.0f);
        EXPECT_TRUE(block(tag(3, q, 1)) != nullptr);
        EXPECT_FALSE(readMarkShown(q));
        // The schedule below is read from the store only after the workers have finished.
        ASSERT_TRUE(run("wait-workers"));
        expectReopenSame("answered, not read");

        const int readAt = storeInt("simChara01QuestionPushReadTime");
        const int arriveAt = storeInt(key("simChara%02dQuestionNo%02dReadTime", 1, q + 1));
        ASSERT_GT(readAt, now);
        ASSERT_GE(arriveAt, readAt);
        // One second past the due time, so a due time 30 seconds ahead moves the clock by 31. The
        // 5.1 seconds of running then let the game notice it.
        advance(readAt - static_cast<int>(clock().now()) + 1);
        runSeconds(5.1);
        EXPECT_EQ(storeInt("simChara01QuestionPushRead"), q);
        EXPECT_TRUE(readMarkShown(q)) << "既読 once the character has read it";
        expectReopenSame("read");

        // The distance is taken from the clock as it stands, not from the earlier `now`, because
        // the first step has already moved it.
        advance(arriveAt - static_cast<int>(clock().now()) + 1);
        runSeconds(5.1);
        EXPECT_EQ(storeInt("simChara01QuestionNo"), q + 1);
        EXPECT_EQ(screen()->getQuestionNo(), q + 1);
        const std::vector<int> now_tags = tags();
        const std::vector<int> next = messageTags(q + 1);
        // The history stays in front of the new messages, so only the tail is compared. This check
        // also keeps the iterator below from reaching before the start of the list.
        ASSERT_GE(now_tags.size(), next.size());
        EXPECT_EQ(std::vector<int>(now_tags.end() - static_cast<long>(next.size()), now_tags.end()), next);
        expectReopenSame("next question arrived");
    }
    // The ending animation, then the ending's entries one tap each; the blocks each adds.
    std::vector<std::vector<int>> playEndingEntries(int entries, bool hasFadeEntry)
    {
        std::vector<std::vector<int>> added;
        runSeconds(6.0);
        EXPECT_TRUE(screen()->isEnded()) << "the back button does nothing during the ending";
        // Taken after 6 seconds, just before the first entry appears in the following 0.3 seconds.
        // That entry comes without a tap, so the loop taps only from entry 2 on.
        std::vector<int> before = tags();
        runSeconds(0.3);
        for (int n = 1; n <= entries; ++n) {
            if (n > 1) {
                EXPECT_TRUE(tap("talkButton")) << "entry " << n;
                frames(1);
            }
            std::vector<int> now = tags();
            added.emplace_back(now.begin() + static_cast<long>(before.size()), now.end());
            before = now;
            // While the fade runs, a tap must not use up an entry, or the lists after it would be
            // shifted by one. The wait of 3.1 seconds outlasts the fade.
            if (hasFadeEntry && screen()->isEndingBusy()) {
                EXPECT_TRUE(tap("talkButton"));
                EXPECT_EQ(tags(), now) << "taps during the black fade do nothing";
                runSeconds(3.1);
            }
        }
        return added;
    }
};

TEST_F(ConversationRoute, ExcellentAnswersReachTheHappyEndingAndTheNextCharacterOpens)
{
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    EXPECT_EQ(tags(), messageTags(1));
    EXPECT_EQ(storeInt(" simUserChara01QuestionBrowse"), 1);
    EXPECT_TRUE(storeBool("simFirstOpenTalkDetailChara01"));
    expectReopenSame("first question");
    // Stops at 11 because the answer to question 12 starts the ending, so there is no next
    // question to wait for.
    for (int q = 1; q <= 11; ++q)
        answerAndAwaitNext(q, Lime::AnswerTimelineExcellent, "AnswerExcellent");
    // Photos came with questions 3, 8 and 12; the second speaker of question 5 is character 2.
    EXPECT_NE(block(tag(11, 3, 1)), nullptr);
    EXPECT_NE(block(tag(11, 8, 1)), nullptr);
    EXPECT_NE(block(tag(11, 12, 1)), nullptr);
    ASSERT_NE(block(tag(2, 5, 1)), nullptr);
    EXPECT_NE(block(tag(2, 5, 1))->getChildByTag(2), nullptr) << "the icon of character 2";

    ASSERT_TRUE(answer(Lime::AnswerTimelineExcellent));
    EXPECT_TRUE(screen()->isHappyEnd());
    // Two flags mark an ending: this one is set as soon as the ending is reached, the FirstClear
    // one only when it has been played to its close.
    EXPECT_TRUE(storeBool("simChara01HappyEndClear"));
    EXPECT_FLOAT_EQ(storeFloat("simChara01Param"), 100.0f);
    EXPECT_FLOAT_EQ(storeFloat("simChara01MaxParam"), 100.0f);
    EXPECT_TRUE(readMarkShown(12)) << "shown at once when the ending starts";
    EXPECT_EQ(storeString("simAggregateText_01_12"), "HappyEnd");

    const auto entries = playEndingEntries(5, true);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0], (std::vector<int>{tag(4, 1, 1), tag(4, 1, 2), tag(5, 1, 1)}));
    EXPECT_EQ(entries[1], (std::vector<int>{tag(4, 2, 1), tag(4, 2, 2)}));
    EXPECT_EQ(entries[2], (std::vector<int>{tag(7, 3, 1)})) << "a black fade shows its markers only";
    EXPECT_EQ(entries[3], (std::vector<int>{tag(4, 4, 1), tag(4, 4, 2)}));
    EXPECT_EQ(entries[4], (std::vector<int>{tag(4, 5, 1)}));
    EXPECT_FALSE(storeBool("simChara01HappyEndFirstClear"));

    // The talk button after the last entry: the date story; its close wins the ending.
    ASSERT_TRUE(tap("talkButton"));
    frames(2);
    ASSERT_TRUE(run("expect Typewriter::TypewriterLayer"));
    EXPECT_FALSE(storeBool("simChara01HappyEndFirstClear"));
    // Skipping the story and stepping on closes it, and the close is what stores the first clear,
    // counts the win and opens character 4.
    ASSERT_TRUE(run("run 0.5\ntap skipButton\nstep 150"));
    EXPECT_TRUE(storeBool("simChara01HappyEndFirstClear"));
    EXPECT_EQ(storeInt("simTotalHappyEndClear"), 1);
    EXPECT_TRUE(storeBool("simOpenChara04")) << "character 1 opens character 4";
    EXPECT_EQ(storeInt("simChara04QuestionNo01ReadTime"), static_cast<int>(clock().now()));
    EXPECT_TRUE(expectText("新的角色开放了。"));
    EXPECT_FALSE(screen()->isEnded());
    screen()->__setEndingText(nullptr);
    EXPECT_EQ(storeInt("simTotalHappyEndClear"), 1) << "later taps do nothing";

    // Reopened: the happy-end dialog and every entry below the history, the faded one too.
    const std::vector<int> live = tags();
    // Opening again replaces the layer, so the live tags were copied before this call.
    ASSERT_TRUE(openConversation(1));
    std::vector<int> reopened = tags();
    // The faded entry has no messages of its own, so the column is the one the player saw.
    EXPECT_EQ(reopened, live);
    auto* dialog = dynamic_cast<Dialog::BadDialog*>(find("Dialog::BadDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isBadEnd());
}

TEST_F(ConversationRoute, ABadAnswerToTheFirstKeyQuestionEndsBadlyAndTheRouteRestarts)
{
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    for (int q = 1; q <= 3; ++q)
        answerAndAwaitNext(q, Lime::AnswerTimelineBad, "AnswerBad");
    // Three bad answers of -4 each from 0 stay at 0 (plus the bad answer's 0.1 on the last).
    EXPECT_NEAR(storeFloat("simChara01Param"), 0.0f, 0.11f);
    // The same bad answer that only cost score in questions 1 to 3 ends the route here, because
    // question 4 is a key question.
    ASSERT_TRUE(answer(Lime::AnswerTimelineBad));
    EXPECT_TRUE(screen()->isBadEnd01());
    EXPECT_TRUE(storeBool("simChara01BadEnd01Clear"));
    EXPECT_EQ(storeInt("simTotalViewBadEnd"), 1);
    // The bad ending is counted when it is reached. The value is kept to show that the dialog at
    // the end does not count it a second time.
    const int badEnds = storeInt("simTotalViewBadEnd");

    // Passing false skips the fade check. Entry 2 still adds only a block of kind 7 and no
    // message.
    const auto entries = playEndingEntries(3, false);
    EXPECT_EQ(entries[0], (std::vector<int>{tag(4, 1, 1), tag(4, 1, 2)}));
    EXPECT_EQ(entries[1], (std::vector<int>{tag(7, 2, 1)}));
    EXPECT_EQ(entries[2], (std::vector<int>{tag(4, 3, 1)}));
    ASSERT_NE(block(tag(4, 3, 1)), nullptr);
    EXPECT_TRUE(block(tag(4, 3, 1))->getChildByName("Kidoku")->isVisible()) << "the player's ending bubble is read";
    const int badEndSounds = effectCount("Sounds/badend.mp3");
    ASSERT_TRUE(tap("talkButton"));
    runSeconds(0.5);
    auto* dialog = dynamic_cast<Dialog::BadDialog*>(find("Dialog::BadDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isBadEnd());
    EXPECT_EQ(effectCount("Sounds/badend.mp3"), badEndSounds + 1);
    EXPECT_TRUE(storeBool("simChara01BadEnd01FirstClear"));
    EXPECT_EQ(storeInt("simTotalViewBadEnd"), badEnds);

    // The restart: the route from question 1 opens sliding in, the restart counted while the
    // old screen slides out.
    ASSERT_TRUE(tap("beginButton"));
    runSeconds(1.0);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->getQuestionNo(), 1);
    EXPECT_EQ(tags(), messageTags(1));
    EXPECT_EQ(storeInt("simTotalRestartGame"), 1);
    // The restart clears the reached flag, so the route opens at question 1 without an ending, but
    // the first clear is kept.
    EXPECT_FALSE(storeBool("simChara01BadEnd01Clear"));
    EXPECT_TRUE(storeBool("simChara01BadEnd01FirstClear"));
    EXPECT_EQ(find("common::LoadingPopup"), nullptr);
}

TEST_F(ConversationRoute, AGoodAnswerToQuestionNineEndsInTheSecondBadEndingWithABlackFade)
{
    // Questions 1 to 8 answered, question 9 (status 4) just arrived.
    for (int q = 1; q <= 8; ++q) {
        seedStore(key("simUserChoiceChara%02dQuestionNo%02d", 1, q), "AnswerGood");
        seedStore(key("simUserChoiceTimeChara%02dQuestionNo%02d", 1, q), kStart - 9000 + q * 600);
        seedStore(key("simChara%02dQuestionNo%02dReadTime", 1, q + 1), kStart - 8900 + q * 600);
    }
    seedStore("simChara01QuestionNo", 9);
    seedStore("simChara01QuestionPushRead", 8);
    seedStoreFloat("simChara01Param", 40.0f);
    seedStoreBool("simFirstOpenTalkDetailChara01", true);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    EXPECT_TRUE(readMarkShown(8));
    // Eight answers plus the messages of nine questions, as question 9 has arrived but is not
    // answered yet.
    EXPECT_EQ(tags().size(), 8u + [&] {
        std::size_t n = 0;
        for (int q = 1; q <= 9; ++q)
            n += messageTags(q).size();
        return n;
    }());
    ASSERT_TRUE(answer(Lime::AnswerTimelineGood));
    EXPECT_TRUE(screen()->isBadEnd02());
    EXPECT_TRUE(storeBool("simChara01BadEnd02Clear"));
    EXPECT_FLOAT_EQ(storeFloat("simChara01Param"), 43.0f);

    // Covers the ending animation and entry 1, the same 6.0 + 0.3 seconds that playEndingEntries()
    // waits.
    runSeconds(6.3);
    // Entry 2 fades to black and back over three seconds; its marker shows, nothing else.
    screen()->__setEndingText(nullptr);
    frames(1);
    EXPECT_TRUE(screen()->isEndingBusy());
    // Halfway through the three seconds the screen is fully black. Another 1.6 seconds make 3.1 in
    // total, past the end, so the layer is clear again and taps count once more.
    runSeconds(1.5);
    EXPECT_EQ(screen()->getFadeLayer()->getOpacity(), 255);
    runSeconds(1.6);
    EXPECT_EQ(screen()->getFadeLayer()->getOpacity(), 0);
    EXPECT_FALSE(screen()->isEndingBusy());
    // Two more calls after the fade still bring no dialog; the one after them opens it and stores
    // the first clear.
    screen()->__setEndingText(nullptr);
    screen()->__setEndingText(nullptr);
    EXPECT_EQ(find("Dialog::BadDialog"), nullptr);
    screen()->__setEndingText(nullptr);
    runSeconds(0.5);
    EXPECT_NE(find("Dialog::BadDialog"), nullptr);
    EXPECT_TRUE(storeBool("simChara01BadEnd02FirstClear"));
}

TEST_F(ConversationRoute, ReopeningDuringTheEndingShowsTheStoredEndingAndKeepsTheTalkButtonStill)
{
    seedStoreBool("simChara01BadEnd01Clear", true);
    seedStore("simChara01QuestionNo", 1);
    seedStore("simUserChoiceChara01QuestionNo01", "AnswerBad");
    seedStore("simUserChoiceTimeChara01QuestionNo01", kStart - 100);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    // A reopened ending shows its entries together below the history, without animation or taps.
    // The call to __setEndingText() further down must therefore add nothing.
    EXPECT_EQ(tags(), (std::vector<int>{tag(1, 1, 1), tag(1, 1, 2), tag(3, 1, 1), tag(4, 1, 1), tag(4, 1, 2),
                                        tag(7, 2, 1), tag(4, 3, 1)}));
    EXPECT_NE(find("Dialog::BadDialog"), nullptr);
    EXPECT_TRUE(storeBool("simChara01BadEnd01FirstClear")) << "a first clear lost to a kill is stored now";
    const std::size_t blocks = tags().size();
    screen()->__setEndingText(nullptr);
    EXPECT_EQ(tags().size(), blocks);
}

// The seeds are the state left when the ending was reached but its story never closed: the reached
// flag without the first clear. Opening the conversation has to catch up on the win, and a second
// opening must not count it again.
TEST_F(ConversationRoute, AHappyEndingWhoseStoryNeverClosedOpensTheNextCharacterWhenReopened)
{
    seedStoreBool("simChara01HappyEndClear", true);
    seedStore("simChara01QuestionNo", 12);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    EXPECT_TRUE(storeBool("simChara01HappyEndFirstClear"));
    EXPECT_TRUE(storeBool("simOpenChara04"));
    EXPECT_EQ(storeInt("simTotalHappyEndClear"), 1);
    EXPECT_TRUE(expectText("新的角色开放了。"));
    ASSERT_TRUE(openConversation(1));
    EXPECT_EQ(storeInt("simTotalHappyEndClear"), 1) << "won once";
}

// A route can end in one way only, so two reached flags contradict each other. Neither is shown,
// and the column holds just the messages of question 1.
TEST_F(ConversationRoute, TwoStoredEndingsShowNoEndingAtAll)
{
    seedStoreBool("simChara01BadEnd01Clear", true);
    seedStoreBool("simChara01HappyEndClear", true);
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(openConversation(1));
    EXPECT_EQ(tags(), messageTags(1));
    EXPECT_EQ(find("Dialog::BadDialog"), nullptr);
}

} // namespace
