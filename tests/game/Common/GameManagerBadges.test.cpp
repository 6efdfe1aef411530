/*
 * Checks how a character's message preview is worked out, stored and counted into the unread
 * badge. A preview is built from the ending flags, the stored answer and the question's arrival
 * time, and storing it yields the number of messages the badge gains. The badge then changes by
 * worker recounts, by opening a conversation and by messages arriving on the tick. A recount
 * settles the badge on the worker but leaves the row redraw to the main thread, so some tests look
 * between waitAll and settle.
 */
#include "game/Common/GameManagerFixture.h"

#include "Common/SimFunc.h"

#include <algorithm>

namespace gametest {
namespace {

// ---- The preview record ----

struct PreviewCase {
    const char* name;
    int questionNo;
    int ending;        // 0 none, 1 bad end 1, 2 bad end 2, 3 happy end, 12 both bad ends
    int answeredAt;    // offset from now, 0: not answered
    const char* answerKey;
    int arrivalOffset; // arrival of the question; INT_MIN: stored 0
    const char* text;
    int timeOffset;    // expected time, from now
    int num;
};

// Stands for an arrival stored as 0. The value is INT_MIN, written as a subtraction because
// 2147483648 does not fit an int literal. The badge limit test uses it again as the lower bound.
constexpr int kNoArrival = -2147483647 - 1;

// Fixture answer texts are "<kind> <relation>-<question>"; question 3 has no bad answer.
const PreviewCase kPreviews[] = {
    {"BadEnd1", 1, 1, 0, "", 100, "BadEnd1", 0, 0},
    {"BadEnd1BeforeBadEnd2", 1, 12, 0, "", 100, "BadEnd1", 0, 0},
    {"BadEnd2", 1, 2, -50, "AnswerGood", 100, "BadEnd2", 0, 0},
    {"HappyEnd", 1, 3, 0, "", 100, "HappyEnd", 0, 0},
    {"UnansweredShowsItsArrivalAndDefaults", 2, 0, 0, "", -3600, "default 3-2", -3600, 4},
    {"UnansweredWithoutArrivalShowsNow", 2, 0, 0, "", kNoArrival, "default 3-2", 0, 4},
    {"AnsweredShowsTheAnswer", 1, 0, -50, "AnswerExcellent", 100, "excellent 3-1", -50, 0},
    {"AnswerKeyWithoutEntryShowsNoText", 3, 0, -70, "AnswerBad", 100, "", -70, 0},
    {"QuestionMissingFromTheTable", 40, 0, -70, "AnswerGood", 100, "", -70, 0},
    {"UnansweredQuestionMissingFromTheTableKeepsItsDefaults", 40, 0, 0, "", -60, "default 3-40", -60, 4},
};

class GameManagerPreviewTest : public GameManagerTest, public ::testing::WithParamInterface<PreviewCase> {};

// An ending goes before an answer, and an answer before the defaults. The BadEnd2 row stores an
// answer 50 seconds back and still expects the end word at the present time, while
// AnsweredShowsTheAnswer, with no ending, expects the answer text at now - 50 and a count of 0.
TEST_P(GameManagerPreviewTest, WorksOutTheRecord)
{
    const PreviewCase& c = GetParam();
    const int q = c.questionNo;
    // Ending 12 satisfies this condition and the next, so both flags are set and the row shows
    // that the first bad end wins.
    data->setBadEnd01Clear(3, c.ending == 1 || c.ending == 12);
    data->setBadEnd02Clear(3, c.ending == 2 || c.ending == 12);
    data->setHappyEndClear(3, c.ending == 3);
    data->setLimeAggregateTextDef(3, q, "default 3-" + std::to_string(q));
    data->setLimeAggregateNumDef(3, q, 4);
    // The marker must be replaced before the addition: from a clock at 1767225600 the sum would be
    // -380258048, a negative time and not a stored 0.
    data->setCharaQuestionPushTime(3, q, c.arrivalOffset == kNoArrival ? 0 : now() + c.arrivalOffset);
    if (c.answeredAt) {
        data->setCharaChoiceAnswerKey(3, q, c.answerKey);
        data->setUserChoiceTimeCharaQuestionNo(3, q, now() + c.answeredAt);
    }

    const common::limeDateKey record = gm->getCharaLimeDate(3, q, common::SimFunc::getRelationGameList(3));
    EXPECT_EQ(record.text, c.text);
    EXPECT_EQ(record.time, now() + c.timeOffset);
    EXPECT_EQ(record.num, c.num);
    EXPECT_EQ(record.relationTag, 3);
    EXPECT_EQ(record.questionNo, q);
}

// gtest needs unique, alphanumeric case names, so a new row's name must hold neither spaces nor
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, GameManagerPreviewTest, ::testing::ValuesIn(kPreviews),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Stored previews and the badge share ----

struct ShareCase {
    const char* name;
    bool counts; // the question's unread-count flag
    int open;    // conversation on screen
    bool answered;
    int share;
};

const ShareCase kShares[] = {
    {"UnreadQuestionCountsItsMessages", true, 0, false, 3},
    {"OtherConversationOpen", true, 5, false, 3},
    {"OwnConversationOpenCountsNothing", true, 2, false, 0},
    {"OpenedQuestionCountsNothing", false, 0, false, 0},
    {"AnsweredQuestionCountsNothing", true, 0, true, 0},
};

class GameManagerShareTest : public GameManagerTest, public ::testing::WithParamInterface<ShareCase> {};

// The share is what the character adds to the badge. It is the default count of 3 while the flag
// is set, the question is unanswered and its own conversation is not open; the last three rows
// turn over one of these conditions each and get 0.
TEST_P(GameManagerShareTest, StoresThePreviewAndReturnsItsShare)
{
    const ShareCase& c = GetParam();
    data->setCharaQuestionNo(2, 2);
    data->setLimeAggregateFlag(2, 2, c.counts);
    data->setLimeAggregateTextDef(2, 2, "see you");
    data->setLimeAggregateNumDef(2, 2, 3);
    data->setCharaQuestionPushTime(2, 2, 1767268500); // 11:55 UTC
    if (c.answered)
        answer(2, 2, "AnswerBad", 1767229200); // 01:00 UTC
    gm->setViewRelationId(c.open);

    EXPECT_EQ(gm->setCharaLimeDate(2), c.share);
    EXPECT_EQ(data->getLimeAggregateNum(2, 2), c.share);
    // A share of 0 for the open conversation leaves the flag alone: with conversation 2 open it
    // still reads true. Clearing it is left to offLimeBatch.
    EXPECT_EQ(data->getLimeAggregateFlag(2, 2), c.counts);
    EXPECT_EQ(data->getLimeAggregateText(2, 2), c.answered ? "bad 2-2" : "see you");
    EXPECT_EQ(data->getLimeAggregateTime(2, 2), c.answered ? "01:00" : "11:55");
}

INSTANTIATE_TEST_SUITE_P(Cases, GameManagerShareTest, ::testing::ValuesIn(kShares),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, EndedCharacterShowsItsEndWordAtTheTimeNowAndCountsNothing)
{
    // The clock stands at 13:07:59 and the stored text is 13:07, so seconds are cut off and not
    // rounded up.
    clock->set(1767225600 + 13 * 3600 + 7 * 60 + 59);
    data->setBadEnd02Clear(8, true);
    data->setLimeAggregateNumDef(8, 1, 5);
    EXPECT_EQ(gm->setCharaLimeDate(8), 0);
    EXPECT_EQ(data->getLimeAggregateText(8, 1), "BadEnd2");
    EXPECT_EQ(data->getLimeAggregateTime(8, 1), "13:07");
}

TEST_F(GameManagerTest, OpenCharaLimeDateSumsTheUnlockedCharacters)
{
    const int nums[] = {0, 2, 9, 0, 3, 0, 4, 0, 0};
    for (int r : {1, 4, 6})
        unlock(r);
    for (int r = 1; r <= 8; ++r)
        data->setLimeAggregateNumDef(r, 1, nums[r]);
    data->setLimeAggregateNumDef(2, 1, 9); // locked: not counted

    EXPECT_EQ(gm->setOpenCharaLimeDate(), 2 + 3 + 4);
    // Opening conversation 4 takes its 3 out of the next sum, which drops from 9 to 6 while the
    // default counts stay as they are.
    gm->setViewRelationId(4);
    EXPECT_EQ(gm->setOpenCharaLimeDate(), 2 + 4);
    EXPECT_EQ(data->getLimeAggregateNum(2, 1), 0);
}

TEST_F(GameManagerTest, OpeningAConversationTakesItsCountOffTheBadgeOnce)
{
    data->setCharaQuestionNo(4, 3);
    data->setLimeAggregateNumDef(4, 3, 3);
    data->setLimeBatch(10);
    // Stores question 3's count of 3 before the opening, so that there is something to take off:
    // the badge goes from 10 to 7.
    gm->setCharaLimeDate(4);

    gm->offLimeBatch(4);
    EXPECT_EQ(data->getLimeBatch(), 7);
    EXPECT_FALSE(data->getLimeAggregateFlag(4, 3));

    // The first call cleared the flag, so a second opening leaves the badge at 7.
    gm->offLimeBatch(4);
    EXPECT_EQ(data->getLimeBatch(), 7);
}

// The badge stops at the int limits rather than wrapping, both ways.
TEST_F(GameManagerTest, TheBadgeStopsAtTheIntLimits)
{
    struct Case {
        int badge;
        int numDef;
        bool open; // offLimeBatch, else a recount adding the count
        int after;
    };
    // At the edges, 2147483646 + 3 stays at 2147483647 and -2147483647 - 3 stays at -2147483648.
    // The last two rows are plain arithmetic, 5 + 3 and 5 - 3.
    const Case cases[] = {
        {2147483647 - 1, 3, false, 2147483647},
        {kNoArrival + 1, 3, true, kNoArrival},
        {5, 3, false, 8},
        {5, 3, true, 2},
    };
    unlock(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.badge) + (c.open ? " opened" : " recounted"));
        // An opened row clears the flag, so it is set again for each row; otherwise the recount
        // that follows would count nothing.
        data->setLimeAggregateFlag(2, 1, true);
        data->setLimeAggregateNumDef(2, 1, c.numDef);
        data->setLimeAggregateNum(2, 1, c.numDef);
        data->setLimeBatch(c.badge);
        if (c.open) {
            gm->offLimeBatch(2);
        } else {
            gm->setLimeDateListThread(2);
            engine::WorkerThreads::waitAll();
            settle();
        }
        EXPECT_EQ(data->getLimeBatch(), c.after);
    }
}

// ---- Recount and redraw ----

struct RecountCase {
    const char* name;
    int view;
    bool slotsSet;
    // Written in the form of slots(): a tag is appended only when above 0, so FooterBatch stands
    // bare and the row of character 2 reads UpdateView:2.
    std::vector<std::string> calls;
    std::vector<const char*> logs;
};

const RecountCase kRecounts[] = {
    {"FriendsTab", 2, true, {"FooterBatch", "UpdateView:2"}, {}},
    {"TalkListTab", 3, true, {"FooterBatch", "UpdateView:2"}, {}},
    {"PlayersPageTab", 4, true, {"FooterBatch", "UpdateView:2"}, {}},
    {"TalkListEmptySlots", 3, false, {},
     {"_handlerFooterBatch func:: non _handler", "setCharaLimeDateThread:: non _handler"}},
    {"HomeCallsNoMessengerHandler", 1, true, {}, {}},
    {"ConversationCallsNoMessengerHandler", 5, true, {}, {}},
};

class GameManagerRecountTest : public GameManagerTest, public ::testing::WithParamInterface<RecountCase> {};

TEST_P(GameManagerRecountTest, RecountsOnAWorkerAndRedrawsOnMessengerTabs)
{
    const RecountCase& c = GetParam();
    gm->setNowViewType(c.view);
    FakeScreen messenger;
    if (c.slotsSet) {
        gm->setCallBackUpdateView(&messenger, &FakeScreen::updateView);
        gm->setCallBackFooterBatch(&messenger, &FakeScreen::footerBatch);
    }
    unlock(2);
    data->setLimeAggregateNumDef(2, 1, 3);
    data->setLimeBatch(1);
    log.clear();

    // The log line is checked before waitAll, so it has to be written by the time this call
    // returns. The badge, 1 + 3, is read only after the worker has ended.
    gm->setLimeDateListThread(2);
    EXPECT_EQ(log.count("//---- GameManager::setCharaLimeDateThread:2 ----//"), 1u);
    engine::WorkerThreads::waitAll();
    // The badge is the worker's; the redraw waits for the main thread.
    EXPECT_EQ(data->getLimeBatch(), 4);
    EXPECT_TRUE(messenger.calls.empty());
    settle();

    EXPECT_EQ(messenger.slots(), c.calls);
    for (const char* line : c.logs)
        EXPECT_EQ(log.count(line), 1u) << line;
    if (c.logs.empty()) {
        EXPECT_EQ(log.count("non _handler"), 0u);
    }
    EXPECT_EQ(java.detachCount(), 1);
    EXPECT_EQ(log.count(" ******** JVM からデタッチ ******** "), 1u);

    // The redraw entry is gone, whatever the screen was: a later recount on the talk list
    // redraws nothing.
    messenger.calls.clear();
    gm->setNowViewType(3);
    gm->setCharaLimeDateThread(2);
    settle();
    const std::vector<std::string> later = messenger.slots();
    // Only the row redraw is ruled out, since the footer may still be called by this later
    // recount.
    EXPECT_EQ(std::count(later.begin(), later.end(), "UpdateView:2"), 0);
    // The screen lives on the stack and the manager outlives it. TearDown settles and ticks after
    // this scope has ended, so the slots must let go of the screen here.
    gm->resetCallBackTarget(&messenger);
}

INSTANTIATE_TEST_SUITE_P(Views, GameManagerRecountTest, ::testing::ValuesIn(kRecounts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, EachRecountRedrawsOnlyItsOwnRow)
{
    gm->setNowViewType(3);
    FakeScreen messenger;
    gm->setCallBackUpdateView(&messenger, &FakeScreen::updateView);
    gm->setCallBackFooterBatch(&messenger, &FakeScreen::footerBatch);
    unlock(1);
    unlock(2);

    gm->setLimeDateListThread(1);
    gm->setLimeDateListThread(2);
    settle();
    // Whichever recount ends first redraws its own row only; the other row waits for its
    // own recount.
    const std::vector<std::string> calls = messenger.slots();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], "FooterBatch");
    EXPECT_EQ(calls[2], "FooterBatch");
    std::vector<std::string> rows = {calls[1], calls[3]};
    // The workers may finish in either order, so the two rows are compared as a sorted pair.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"UpdateView:1", "UpdateView:2"}));
    gm->resetCallBackTarget(&messenger);
}

TEST_F(GameManagerTest, RecountOfALockedCharacterAddsNothingAndRelationZeroQueuesNoRedraw)
{
    gm->setNowViewType(3);
    FakeScreen messenger;
    gm->setCallBackUpdateView(&messenger, &FakeScreen::updateView);
    data->setLimeAggregateNumDef(6, 1, 3);
    data->setLimeBatch(2);

    gm->setLimeDateListThread(6);
    gm->setLimeDateListThread(0);
    settle();
    EXPECT_EQ(data->getLimeBatch(), 2);
    // Character 6 is locked, so the badge keeps 2, yet its row is redrawn. Id 0 adds no second
    // call.
    EXPECT_EQ(messenger.slots(), (std::vector<std::string>{"UpdateView:6"}));
    gm->resetCallBackTarget(&messenger);
}

TEST_F(GameManagerTest, ResetUpdateLimeDateDropsWaitingRedraws)
{
    gm->setNowViewType(1);
    gm->setLimeDateListThread(3);
    engine::WorkerThreads::waitAll();
    // Placed between the worker's end and settle, when the redraw is queued but has not run. The
    // view is then switched to 3, where a redraw left in the queue would show up.
    gm->resetUpdateLimeDate();
    gm->setNowViewType(3);
    FakeScreen messenger;
    gm->setCallBackUpdateView(&messenger, &FakeScreen::updateView);
    settle();
    EXPECT_TRUE(messenger.calls.empty());
    gm->resetCallBackTarget(&messenger);
}

TEST_F(GameManagerTest, AMessageArrivingInItsOpenConversationAddsNothing)
{
    gm->startScheduleUpdate();
    gm->setNowViewType(5);
    gm->setViewRelationId(3);
    unlock(3);
    answer(3, 1, "AnswerGood", now() - 10);
    data->setLimeAggregateNumDef(3, 2, 2);
    data->setLimeBatch(6);
    gm->setActionList({true, 3, 2, now() - 1}, common::PUSH_TIME);

    tick();
    EXPECT_EQ(data->getCharaQuestionNo(3), 2);
    // With conversation 3 open the default count of 2 becomes a share of 0, so the badge stays at
    // 6, while the unread flag remains set.
    EXPECT_EQ(data->getLimeAggregateNum(3, 2), 0);
    EXPECT_TRUE(data->getLimeAggregateFlag(3, 2));
    EXPECT_EQ(data->getLimeBatch(), 6);
}

TEST_F(GameManagerTest, AMessageArrivingOnTheHomeScreenRaisesTheBadge)
{
    gm->startScheduleUpdate();
    gm->setNowViewType(1);
    unlock(3);
    answer(3, 1, "AnswerGood", now() - 10);
    data->setLimeAggregateNumDef(3, 2, 2);
    data->setLimeBatch(6);
    gm->setActionList({true, 3, 2, now() - 1}, common::PUSH_TIME);

    tick();
    EXPECT_EQ(data->getLimeAggregateNum(3, 2), 2);
    EXPECT_EQ(data->getLimeBatch(), 8);
}

} // namespace
} // namespace gametest
