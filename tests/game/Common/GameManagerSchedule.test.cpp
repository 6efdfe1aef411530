/*
 * Follows a character's reply from the player's answer to its arrival. An answer draws two delays,
 * which are stored as a read time and an arrival time and queued in two lists that hold at most
 * one entry per character. Once the tick is scheduled, it takes the first due entry of each list,
 * marks the answer as read or moves the character to the next question, and tells the screen on
 * view. The lists can be rebuilt from the stored times, and a pending reply can be hurried,
 * removed or rewound.
 */
#include "game/Common/GameManagerFixture.h"

#include "Common/SimFunc.h"

#include <climits>

namespace gametest {
namespace {

using common::limeTimeActionKey;
using common::PUSH_TIME;
using common::READ_TIME;

// ---- Delays drawn after an answer ----

struct DelayCase {
    // Also decides the draw: rows with equal status and standby but another time expect different
    // delays, so a changed time needs newly worked values.
    std::int64_t now;
    int status;
    // Raises both ends of the band. Status 5 with 600 seconds has the band 750/810, so the delay
    // lies between 750 and 750 + 810 = 1560.
    int standby;
    // A band lo/hi gives lo plus a fraction of hi, so 60/90 runs from 60 to 150. Single precision
    // spaces its values 128 apart just below 2^31; a draw within 64 of that limit rounds up to it,
    // the fraction becomes 1 and the full lo + hi comes out.
    int push; // seconds until the next message
    // The push delay divided by the drawn divisor, with the remainder dropped: 71 / 4 gives 17 and
    // 239 / 4 gives 59.
    int read; // seconds until the answer is read
    const char* why;
};

// Expected values worked out apart from the game, from the C library's 48-bit generator and
// single-precision arithmetic.
const DelayCase kDelays[] = {
    {1767225600, 1, 0, 142, 71, "status 1: 60/90 band, divisor 2"},
    {1767225601, 2, 0, 71, 17, "status 2 uses the plain band, divisor 4"},
    {1767225602, 92, 0, 91, 45, "status 92 uses the plain band"},
    {1767225603, 0, 0, 110, 27, "any other status uses the plain band"},
    {1767225730, 1, 0, 149, 49, "divisor 3"},
    {1767225604, 3, 0, 206, 103, "status 3: 90/150 band"},
    {1767225605, 4, 0, 239, 59, "status 4: 90/150 band"},
    {1767225606, 94, 0, 121, 60, "status 94 behaves like 3"},
    {1767225607, 5, 0, 239, 59, "status 5: 150/210 band"},
    {1767225608, 6, 0, 284, 142, "status 6: 150/210 band"},
    {1767225609, 96, 0, 330, 82, "status 96 behaves like 5"},
    {1767225610, 5, 600, 810, 405, "standby time is added to both ends of the band"},
    {1767225611, 1, 30, 124, 31, "a short standby time"},
    {1773663245, 1, 0, 150, 37, "a draw within 64 of 2^31 gives exactly lo + hi"},
    {1773663245, 5, 600, 1560, 390, "the widest spread: (S + lo) + (S + hi)"},
    {1767237097, 5, 600, 1475, 368, "single precision: double arithmetic gives 1474"},
    {1767272716, 5, 600, 1112, 556, "single precision: double arithmetic gives 1111"},
    {1807818547, 1, 0, 98, 19, "a second draw within 64 of 2^31 divides by 5"},
    {1807818547, 5, 600, 1097, 219, "divisor 5 with a standby time"},
};

class GameManagerDelayTest : public GameManagerTest, public ::testing::WithParamInterface<DelayCase> {};

// One call has to write the same two times both into the stored data and into the lists. At
// 1767225600 with status 1, question 6 is read at now + 71 and question 7 arrives at now + 142.
TEST_P(GameManagerDelayTest, StoresAndQueuesTheDrawnTimes)
{
    const DelayCase& c = GetParam();
    clock->set(c.now);
    unlock(4);
    gm->createLimeCharaDateInMessageThread(4, 7, c.status, c.standby);
    settle();

    const int t = static_cast<int>(c.now);
    EXPECT_EQ(data->getCharaQuestionPushReadTime(4), t + c.read) << c.why;
    EXPECT_EQ(data->getCharaQuestionPushTime(4, 7), t + c.push) << c.why;
    const auto reads = gm->getALLActionList(READ_TIME);
    const auto pushes = gm->getALLActionList(PUSH_TIME);
    ASSERT_EQ(reads.size(), 1u);
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_TRUE(reads[0].isSet);
    EXPECT_EQ(reads[0].relationTag, 4);
    // The read entry belongs to the question just answered, one before the question number passed
    // in.
    EXPECT_EQ(reads[0].questionNo, 6);
    EXPECT_EQ(reads[0].time, t + c.read);
    EXPECT_TRUE(pushes[0].isSet);
    EXPECT_EQ(pushes[0].relationTag, 4);
    EXPECT_EQ(pushes[0].questionNo, 7);
    EXPECT_EQ(pushes[0].time, t + c.push);
}

// The table has no name column, so the name is built from the inputs. Two rows share 1773663245
// and two share 1807818547; status and standby keep their names apart.
INSTANTIATE_TEST_SUITE_P(Bands, GameManagerDelayTest, ::testing::ValuesIn(kDelays), [](const auto& info) {
    const DelayCase& c = info.param;
    return "At" + std::to_string(c.now) + "Status" + std::to_string(c.status) + "Standby" + std::to_string(c.standby);
});

TEST_F(GameManagerTest, SchedulingWorkerAddsThePreviewToTheBadgeAndDetaches)
{
    unlock(2);
    data->setLimeBatch(5);
    answer(2, 1, "AnswerGood", now());
    gm->createLimeCharaDateInMessageThread(2, 2, 1, 0);
    settle();

    // The answered question counts 0, so the badge keeps its value; the preview shows the answer.
    EXPECT_EQ(data->getLimeBatch(), 5);
    EXPECT_EQ(data->getLimeAggregateText(2, 1), "good 2-1");
    EXPECT_EQ(java.detachCount(), 1);
    EXPECT_EQ(log.count(" ******** JVM からデタッチ ******** "), 1u);
}

// Stored times and lists may differ from here on: question 3 gets its arrival time in the data
// while the push list still holds question 2, because the character already has an entry there.
TEST_F(GameManagerTest, ASecondAnswerStoresNewTimesButKeepsTheQueuedEntries)
{
    unlock(1);
    gm->createLimeCharaDateInMessageThread(1, 2, 1, 0);
    settle();
    const auto firstRead = gm->getALLActionList(READ_TIME);
    const auto firstPush = gm->getALLActionList(PUSH_TIME);

    clock->advance(1000);
    gm->createLimeCharaDateInMessageThread(1, 3, 5, 600);
    settle();

    EXPECT_GT(data->getCharaQuestionPushTime(1, 3), now());
    ASSERT_EQ(gm->getALLActionList(READ_TIME).size(), 1u);
    ASSERT_EQ(gm->getALLActionList(PUSH_TIME).size(), 1u);
    EXPECT_EQ(gm->getALLActionList(READ_TIME)[0].time, firstRead[0].time);
    EXPECT_EQ(gm->getALLActionList(PUSH_TIME)[0].time, firstPush[0].time);
    EXPECT_EQ(gm->getALLActionList(PUSH_TIME)[0].questionNo, 2);
}

// The first entry wins. {3, 2, 200} is dropped because character 3 is already in the read list,
// yet the push list takes character 3 independently. Entries stand in the order they were added, 3
// before 1.
TEST_F(GameManagerTest, QueueKeepsOneEntryPerCharacterAndIgnoresUnknownLists)
{
    gm->setActionList({true, 3, 1, 100}, READ_TIME);
    gm->setActionList({true, 3, 2, 200}, READ_TIME);
    gm->setActionList({true, 1, 1, 300}, READ_TIME);
    gm->setActionList({true, 3, 2, 400}, PUSH_TIME);
    // The value 2 names neither list, so the entry is dropped; reading with 2 or -1 gives an empty
    // list.
    gm->setActionList({true, 5, 1, 500}, static_cast<common::limeTime>(2));

    EXPECT_EQ(tags(READ_TIME), (std::vector<int>{3, 1}));
    EXPECT_EQ(gm->getALLActionList(READ_TIME)[0].time, 100);
    EXPECT_EQ(tags(PUSH_TIME), (std::vector<int>{3}));
    EXPECT_TRUE(gm->getALLActionList(static_cast<common::limeTime>(2)).empty());
    EXPECT_TRUE(gm->getALLActionList(static_cast<common::limeTime>(-1)).empty());
}

TEST_F(GameManagerTest, ActionListOfTheOpenConversation)
{
    gm->setActionList({true, 3, 4, 100}, PUSH_TIME);
    gm->setActionList({true, 6, 2, 200}, PUSH_TIME);
    // The lookup goes by the open conversation and not by an argument: conversation 6 finds the
    // second entry, while conversation 2 has none and gets a zeroed key whose isSet is false.
    gm->setViewRelationId(6);
    const limeTimeActionKey open = gm->getActionList(PUSH_TIME);
    EXPECT_TRUE(open.isSet);
    EXPECT_EQ(open.relationTag, 6);
    EXPECT_EQ(open.questionNo, 2);
    EXPECT_EQ(open.time, 200);

    gm->setViewRelationId(2);
    const limeTimeActionKey none = gm->getActionList(PUSH_TIME);
    EXPECT_FALSE(none.isSet);
    EXPECT_EQ(none.relationTag, 0);
    EXPECT_EQ(none.questionNo, 0);
    EXPECT_EQ(none.time, 0);
    EXPECT_FALSE(gm->getActionList(static_cast<common::limeTime>(7)).isSet);
}

// ---- The tick: which entries go, in which order ----

struct Queued {
    int relationTag;
    int dueOffset; // from the test's start; each tick moves the clock 5 seconds on first
};

struct OrderCase {
    const char* name;
    std::vector<Queued> reads;
    std::vector<Queued> pushes;
    // Relation ids left in the read and the push list after each tick.
    std::vector<std::pair<std::vector<int>, std::vector<int>>> after;
};

// An entry is due when its time is strictly before the clock. With offset 5 the first tick lands
// on that very second and leaves the entry, and the second tick, at 10, takes it. An entry that is
// not due does not block those behind it, and a push goes even while the same character's read
// entry still waits.
const OrderCase kOrders[] = {
    {"TwoDueAtOnceTheFirstQueuedGoesFirst", {{2, -10}, {1, -10}}, {}, {{{1}, {}}, {{}, {}}}},
    {"QueueOrderNotTimeOrder", {{1, -1}, {2, -100}}, {}, {{{2}, {}}, {{}, {}}}},
    {"DueExactlyNowWaitsOneTick", {{1, 5}}, {{2, 5}}, {{{1}, {2}}, {{}, {}}}},
    {"ADueEntryBehindOneNotDue", {{1, 100}, {2, -1}}, {}, {{{1}, {}}, {{1}, {}}}},
    {"OneReadAndOnePushPerTick", {{1, -1}, {2, -1}, {3, -1}}, {{4, -1}, {5, -1}, {6, -1}},
     {{{2, 3}, {5, 6}}, {{3}, {6}}, {{}, {}}}},
    {"PushBeforeItsReadInTheOtherList", {{1, 100}}, {{1, -1}}, {{{1}, {}}, {{1}, {}}}},
};

class GameManagerTickOrderTest : public GameManagerTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(GameManagerTickOrderTest, AppliesTheFirstDueEntryOfEachList)
{
    const OrderCase& c = GetParam();
    // The fixture holds the scheduler without a tick, so without this call the lists would stay as
    // queued.
    gm->startScheduleUpdate();
    for (int r = 1; r <= 6; ++r) {
        unlock(r);
        answer(r, 1, "AnswerGood", now() - 100);
    }
    for (const Queued& q : c.reads)
        gm->setActionList({true, q.relationTag, 1, now() + q.dueOffset}, READ_TIME);
    for (const Queued& q : c.pushes)
        gm->setActionList({true, q.relationTag, 2, now() + q.dueOffset}, PUSH_TIME);

    for (std::size_t i = 0; i < c.after.size(); ++i) {
        tick();
        EXPECT_EQ(tags(READ_TIME), c.after[i].first) << "read list after tick " << i + 1;
        EXPECT_EQ(tags(PUSH_TIME), c.after[i].second) << "push list after tick " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameManagerTickOrderTest, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, DueEntriesMarkReadAndAdvance)
{
    gm->startScheduleUpdate();
    unlock(3);
    answer(3, 4, "AnswerGood", now() - 100);
    data->setCharaQuestionPushRead(3, 2);
    gm->setActionList({true, 3, 1, now() - 1}, READ_TIME);
    gm->setActionList({true, 3, 5, now() + 20}, PUSH_TIME);

    tick();
    // The read mark takes the current question, whatever the entry carried.
    EXPECT_EQ(data->getCharaQuestionPushRead(3), 4);
    EXPECT_EQ(data->getCharaQuestionNo(3), 4);

    // The push is due at 20 seconds. These ticks fall at 10, 15, 20 and 25, and at 20 the times
    // are still equal, so it is the last one that moves the character on.
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_EQ(data->getCharaQuestionNo(3), 5);
    // The new question starts blank: no answer key, no answer time, and its unread flag set.
    EXPECT_EQ(data->getCharaChoiceAnswerKey(3, 5), "");
    EXPECT_EQ(data->getUserChoiceTimeCharaQuestionNo(3, 5), 0);
    EXPECT_TRUE(data->getLimeAggregateFlag(3, 5));
}

TEST_F(GameManagerTest, PushOfAnUnseenQuestionIsConsumedAndRetriedByTheNextRebuild)
{
    gm->startScheduleUpdate();
    unlock(2);
    answer(2, 3, "AnswerBad", now() - 100);
    data->setCharaChoiceBrowse(2, 2);
    // The stored arrival outlives the queue entry. It is what lets the rebuild move the character
    // on to question 4 once question 3 has been seen.
    data->setCharaQuestionPushTime(2, 4, now() - 1);
    gm->setActionList({true, 2, 4, now() - 1}, PUSH_TIME);

    tick();
    EXPECT_TRUE(gm->getALLActionList(PUSH_TIME).empty());
    EXPECT_EQ(data->getCharaQuestionNo(2), 3);

    data->setCharaChoiceBrowse(2, 3);
    gm->updateLimeDataInAllMessage();
    EXPECT_EQ(data->getCharaQuestionNo(2), 4);
}

// One tick takes an ended character's entries out of both lists but changes no progress and
// reaches no one: no post, no home call and no line about an empty slot.
TEST_F(GameManagerTest, EntriesOfAnEndedCharacterAreDroppedSilently)
{
    gm->startScheduleUpdate();
    gm->setNowViewType(1);
    FakeScreen home;
    gm->setCallBackNewCharaMessage(&home, &FakeScreen::newCharaMessage);
    unlock(5);
    answer(5, 2, "AnswerGood", now() - 100);
    data->setHappyEndClear(5, true);
    gm->setActionList({true, 5, 2, now() - 1}, READ_TIME);
    gm->setActionList({true, 5, 3, now() - 1}, PUSH_TIME);
    log.clear();

    tick();
    EXPECT_TRUE(gm->getALLActionList(READ_TIME).empty());
    EXPECT_TRUE(gm->getALLActionList(PUSH_TIME).empty());
    EXPECT_EQ(data->getCharaQuestionPushRead(5), 0);
    EXPECT_EQ(data->getCharaQuestionNo(5), 2);
    EXPECT_TRUE(home.calls.empty());
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(log.count("non _handler"), 0u);
}

// ---- The tick: whom it tells ----

struct NotifyCase {
    const char* name;
    int view;
    // 0 when no conversation is shown. In the rows with view 5 a slot is called only when this is
    // 3, the character whose entry is due.
    int open; // conversation on screen
    common::dataStatus status;
    bool slotsSet;
    std::vector<std::string> posts;
    std::vector<std::string> calls;
    const char* logLine; // expected, or null
};

// The home screen hears of a push through two posts and its slot, and of a read not at all. An
// open conversation hears of both through its own slots. On the talk list a push redraws the
// footer and then the row, and view 6 hears nothing.
const NotifyCase kNotify[] = {
    {"HomePush", 1, 0, common::STATUS_PUSH, true, {"sim_menu_batch0_on", "sim_menu_batch9_on"}, {"NewCharaMessage:3"},
     nullptr},
    {"HomeRead", 1, 0, common::STATUS_READ, true, {}, {}, nullptr},
    {"HomePushEmptySlot", 1, 0, common::STATUS_PUSH, false, {"sim_menu_batch0_on", "sim_menu_batch9_on"}, {},
     "_handlerNewCharaMessage:: non _handler"},
    {"OpenConversationRead", 5, 3, common::STATUS_READ, true, {}, {"ReadChoice:3"}, nullptr},
    {"OpenConversationPush", 5, 3, common::STATUS_PUSH, true, {}, {"NewQuestion:3"}, nullptr},
    {"OtherConversationPush", 5, 2, common::STATUS_PUSH, true, {}, {}, nullptr},
    {"OpenConversationReadEmptySlot", 5, 3, common::STATUS_READ, false, {}, {}, "_handlerReadChoice:: non _handler"},
    {"OpenConversationPushEmptySlot", 5, 3, common::STATUS_PUSH, false, {}, {}, "_handlerReadChoice:: non _handler"},
    {"TalkListPushRedraws", 3, 0, common::STATUS_PUSH, true, {}, {"FooterBatch", "UpdateView:3"}, nullptr},
    {"TalkListRead", 3, 0, common::STATUS_READ, true, {}, {}, nullptr},
    {"QuestsPush", 6, 0, common::STATUS_PUSH, true, {}, {}, nullptr},
};

class GameManagerTickNotifyTest : public GameManagerTest, public ::testing::WithParamInterface<NotifyCase> {};

TEST_P(GameManagerTickNotifyTest, TellsTheScreenNowShown)
{
    const NotifyCase& c = GetParam();
    gm->startScheduleUpdate();
    gm->setNowViewType(c.view);
    gm->setViewRelationId(c.open);
    FakeScreen screen;
    if (c.slotsSet) {
        gm->setCallBackReadChoice(&screen, &FakeScreen::readChoice);
        gm->setCallBackNewQuestion(&screen, &FakeScreen::newQuestion);
        gm->setCallBackRecoveryChoice(&screen, &FakeScreen::recoveryChoice);
        gm->setCallBackUpdateView(&screen, &FakeScreen::updateView);
        gm->setCallBackFooterBatch(&screen, &FakeScreen::footerBatch);
        gm->setCallBackViewAllReset(&screen, &FakeScreen::viewAllReset);
        gm->setCallBackNewCharaMessage(&screen, &FakeScreen::newCharaMessage);
    }
    unlock(3);
    answer(3, 1, "AnswerGood", now() - 100);
    gm->setActionList({true, 3, c.status == common::STATUS_READ ? 1 : 2, now() - 1},
                      c.status == common::STATUS_READ ? READ_TIME : PUSH_TIME);
    // Joined only after set-up, so that posts and screen calls share one time line; both records
    // are cleared before the tick that is judged.
    screen.events = &events;
    posts.clear();
    events.clear();
    log.clear();

    tick();
    EXPECT_EQ(posts, c.posts);
    EXPECT_EQ(screen.slots(), c.calls);
    // The home badges are posted before the home screen is called.
    std::vector<std::string> order = c.posts;
    // Joining the two lists checks the order across posts and calls. In the rows without posts it
    // comes down to the calls themselves.
    order.insert(order.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(events, order);
    if (c.logLine) {
        EXPECT_EQ(log.count(c.logLine), 1u);
    } else {
        EXPECT_EQ(log.count("non _handler"), 0u);
    }
    gm->resetCallBackTarget(&screen);
}

INSTANTIATE_TEST_SUITE_P(Views, GameManagerTickNotifyTest, ::testing::ValuesIn(kNotify),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Rebuild from the stored times ----

constexpr int kStoredZero = INT_MIN;

struct RebuildCase {
    const char* name;
    bool unlocked;
    bool ended;
    // Negative is past, and 0 means exactly now, which is not the same as a stored 0; that one
    // needs the marker.
    int readOffset; // kStoredZero: a stored 0
    int pushOffset; // arrival of question 3
    bool seen;
    std::vector<limeTimeActionKey> reads; // times as offsets
    std::vector<limeTimeActionKey> pushes;
    int pushRead;
    int questionNo;
};

// A stored time before now takes effect at once and a time at or after now is queued, the same
// strict comparison as in the tick. The first row marks question 2 as read because a stored 0 lies
// in the past, and queues question 3 for now + 100.
const RebuildCase kRebuilds[] = {
    {"StoredReadTimeZeroMarksRead", true, false, kStoredZero, 100, true, {}, {{true, 1, 3, 100}}, 2, 2},
    {"FutureReadTimeIsQueued", true, false, 50, 100, true, {{true, 1, 2, 50}}, {{true, 1, 3, 100}}, 0, 2},
    {"ReadTimeExactlyNowIsQueued", true, false, 0, 100, true, {{true, 1, 2, 0}}, {{true, 1, 3, 100}}, 0, 2},
    {"PastArrivalAdvances", true, false, -10, -5, true, {}, {}, 2, 3},
    {"PastArrivalOfAnUnseenQuestionStays", true, false, -10, -5, false, {}, {}, 2, 2},
    {"StoredArrivalZeroCountsAsPast", true, false, -10, kStoredZero, true, {}, {}, 2, 3},
    {"LockedCharacterIsLeftAlone", false, false, kStoredZero, -5, true, {}, {}, 0, 2},
    {"EndedCharacterIsLeftAlone", true, true, kStoredZero, -5, true, {}, {}, 0, 2},
};

class GameManagerRebuildTest : public GameManagerTest, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(GameManagerRebuildTest, RebuildsFromStoredTimes)
{
    const RebuildCase& c = GetParam();
    if (c.unlocked)
        unlock(1);
    data->setBadEnd02Clear(1, c.ended);
    answer(1, 2, "AnswerGood", now() - 1000);
    if (!c.seen)
        data->setCharaChoiceBrowse(1, 1);
    data->setCharaQuestionPushReadTime(1, c.readOffset == kStoredZero ? 0 : now() + c.readOffset);
    data->setCharaQuestionPushTime(1, 3, c.pushOffset == kStoredZero ? 0 : now() + c.pushOffset);

    gm->updateLimeDataInAllMessage();

    auto shifted = [this](std::vector<limeTimeActionKey> list) {
        for (auto& e : list)
            e.time += now();
        return list;
    };
    auto same = [](const std::vector<limeTimeActionKey>& a, const std::vector<limeTimeActionKey>& b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].isSet != b[i].isSet || a[i].relationTag != b[i].relationTag || a[i].questionNo != b[i].questionNo ||
                a[i].time != b[i].time)
                return false;
        return true;
    };
    EXPECT_TRUE(same(gm->getALLActionList(READ_TIME), shifted(c.reads)));
    EXPECT_TRUE(same(gm->getALLActionList(PUSH_TIME), shifted(c.pushes)));
    EXPECT_EQ(data->getCharaQuestionPushRead(1), c.pushRead);
    EXPECT_EQ(data->getCharaQuestionNo(1), c.questionNo);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameManagerRebuildTest, ::testing::ValuesIn(kRebuilds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, RebuildVisitsUnlockedCharactersInListOrder)
{
    // Unlocked as 6, 2, 8 and expected as 2, 6, 8, so the order of unlocking does not show. Times
    // are set for eight characters, and only the three unlocked ones may be queued.
    for (int r : {6, 2, 8})
        unlock(r);
    for (int r = 1; r <= 8; ++r) {
        data->setCharaQuestionPushReadTime(r, now() + 10 * r);
        data->setCharaQuestionPushTime(r, 2, now() + 100 * r);
    }
    gm->updateLimeDataInAllMessage();
    EXPECT_EQ(tags(READ_TIME), (std::vector<int>{2, 6, 8}));
    EXPECT_EQ(tags(PUSH_TIME), (std::vector<int>{2, 6, 8}));
}

// ---- Starting the schedule ----

TEST_F(GameManagerTest, StartLoadingDataTicksRebuildsAndStoresTheBadgeTotal)
{
    for (int r : {1, 2}) {
        unlock(r);
        // Gives 3 for character 1 and 4 for character 2. The start replaces the old badge of 40
        // with their sum, 7, and does not add to it.
        data->setLimeAggregateNumDef(r, 1, 2 + r);
        data->setCharaQuestionPushReadTime(r, now() + 3);
    }
    data->setLimeBatch(40);

    gm->startLoadingData();
    EXPECT_EQ(data->getLimeBatch(), 3 + 4);
    EXPECT_EQ(tags(READ_TIME), (std::vector<int>{1, 2}));

    // The test has not called startScheduleUpdate, so this tick runs because startLoadingData
    // scheduled it. Both entries are due at 5 seconds, but one tick takes only the first.
    tick();
    EXPECT_EQ(tags(READ_TIME), (std::vector<int>{2}));
}

// Three starts must leave a single tick in place. If it were registered twice, one step would take
// two entries and leave only character 3.
TEST_F(GameManagerTest, SchedulingTheTickTwiceKeepsOneTick)
{
    gm->startLoadingData();
    gm->startScheduleUpdate();
    gm->startLoadingData();
    for (int r = 1; r <= 3; ++r)
        gm->setActionList({true, r, 1, now() - 1}, READ_TIME);

    tick();
    EXPECT_EQ(tags(READ_TIME), (std::vector<int>{2, 3}));
}

// Tells the calls apart: startSchedule alone leaves a due entry untouched, startScheduleUpdate
// makes the next tick take it, and after stopScheduleUpdate a due entry stays once more.
TEST_F(GameManagerTest, StartScheduleTakesTheSchedulerWithoutTicking)
{
    gm->startSchedule();
    gm->setActionList({true, 1, 1, now() - 1}, READ_TIME);
    tick();
    EXPECT_EQ(tags(READ_TIME), (std::vector<int>{1}));

    gm->startScheduleUpdate();
    tick();
    EXPECT_TRUE(tags(READ_TIME).empty());

    gm->stopScheduleUpdate();
    gm->setActionList({true, 2, 1, now() - 1}, READ_TIME);
    tick();
    EXPECT_EQ(tags(READ_TIME), (std::vector<int>{2}));
}

TEST_F(GameManagerTest, StartGameDataThreadRebuildsOnAWorkerThenTicksOnTheMainThread)
{
    unlock(1);
    data->setLimeAggregateNumDef(1, 1, 3);
    data->setCharaQuestionPushReadTime(1, now() + 3);
    gm->startSchedule();

    gm->startGameDataThread();
    engine::WorkerThreads::waitAll();
    EXPECT_EQ(tags(READ_TIME), (std::vector<int>{1}));
    EXPECT_EQ(data->getLimeBatch(), 3);
    EXPECT_EQ(java.detachCount(), 1);
    // The worker rebuilds the lists and the badge but hands one job to the main thread. The tick
    // takes entries only after settle has done that job.
    EXPECT_EQ(engine::Scheduler::getMain()->pendingMainThreadCount(), 1u);

    settle();
    tick();
    EXPECT_TRUE(tags(READ_TIME).empty());
}

// ---- Reply now ----

struct ReplyNowCase {
    const char* name;
    int readQuestion; // queued read entry's question, 0 none
    int pushQuestion; // queued push entry's question, 0 none
    bool seen;
    int returned;
    int questionNo; // afterwards
    int pushRead;
    bool timesNow; // read time and arrival set to now
};

// A push entry is what makes a reply pending. Without one the read entry is merely dropped and no
// stored time changes; with one, both times move to now and question 2 is marked as read. Moving
// on to question 3 further needs question 2 to have been seen.
const ReplyNowCase kReplies[] = {
    {"NoPushEntryOnlyDropsTheReadEntry", 2, 0, true, 0, 2, 0, false},
    {"NothingQueued", 0, 0, true, 0, 2, 0, false},
    {"PendingReplyArrivesNow", 2, 3, true, 2, 3, 2, true},
    {"OnlyThePushEntryLeft", 0, 3, true, 2, 3, 2, true},
    {"UnseenQuestionGetsTheReadMarkOnly", 2, 3, false, 2, 2, 2, true},
};

class GameManagerReplyNowTest : public GameManagerTest, public ::testing::WithParamInterface<ReplyNowCase> {};

TEST_P(GameManagerReplyNowTest, MakesThePendingReplyArriveAtOnce)
{
    const ReplyNowCase& c = GetParam();
    // The talk list with both redraw slots set could show a redraw, so the empty call record at
    // the end means something: this path updates the badge without calling the screen.
    gm->setNowViewType(3);
    FakeScreen screen;
    gm->setCallBackUpdateView(&screen, &FakeScreen::updateView);
    gm->setCallBackFooterBatch(&screen, &FakeScreen::footerBatch);
    unlock(7);
    answer(7, 2, "AnswerGood", now() - 30);
    if (!c.seen)
        data->setCharaChoiceBrowse(7, 1);
    data->setCharaQuestionPushReadTime(7, now() + 50);
    data->setCharaQuestionPushTime(7, 3, now() + 200);
    data->setLimeAggregateNumDef(7, 3, 4);
    data->setLimeBatch(1);
    if (c.readQuestion)
        gm->setActionList({true, 7, c.readQuestion, now() + 50}, READ_TIME);
    if (c.pushQuestion)
        gm->setActionList({true, 7, c.pushQuestion, now() + 200}, PUSH_TIME);
    gm->setActionList({true, 4, 1, now() + 60}, READ_TIME);

    gm->createNowLimeCharaDateThread(7);
    settle();

    EXPECT_EQ(tags(READ_TIME), (std::vector<int>{4}));
    EXPECT_TRUE(tags(PUSH_TIME).empty());
    EXPECT_EQ(data->getCharaQuestionNo(7), c.questionNo);
    EXPECT_EQ(data->getCharaQuestionPushRead(7), c.pushRead);
    EXPECT_EQ(data->getCharaQuestionPushReadTime(7), c.timesNow ? now() : now() + 50);
    EXPECT_EQ(data->getCharaQuestionPushTime(7, 3), c.timesNow ? now() : now() + 200);
    // A new question counts its messages; otherwise the answered one counts 0.
    EXPECT_EQ(data->getLimeBatch(), c.questionNo == 3 ? 1 + 4 : 1);
    EXPECT_EQ(java.detachCount(), c.timesNow ? 1 : 0);
    EXPECT_TRUE(screen.calls.empty());
    gm->resetCallBackTarget(&screen);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameManagerReplyNowTest, ::testing::ValuesIn(kReplies),
                         [](const auto& info) { return std::string(info.param.name); });

struct PendingCase {
    const char* name;
    int readQuestion; // queued read entry of character 2, -1 none
    int pushQuestion; // queued push entry of character 2, -1 none
    int returned;
};

// The push entry decides whether a question is pending at all: read question 4 without a push
// gives 0. With one, a read question above 0 is returned, otherwise the push question minus one,
// so 8 gives 7. A push question of 0 gives 0 and not -1.
const PendingCase kPending[] = {
    {"ReadEntryGivesItsQuestion", 5, 6, 5},
    {"ReadQuestionWinsOverThePushEntry", 3, 9, 3},
    {"OnlyAPushEntryGivesTheQuestionBeforeIt", -1, 8, 7},
    {"ReadEntryOfQuestionZeroFallsBackToThePush", 0, 6, 5},
    {"PushEntryOfQuestionZeroGivesZero", -1, 0, 0},
    {"NoPushEntryGivesZero", 4, -1, 0},
    {"NothingQueued", -1, -1, 0},
};

class GameManagerPendingTest : public GameManagerTest, public ::testing::WithParamInterface<PendingCase> {};

// Characters 1 and 3 stand on both sides of character 2 in each list, so a removal that takes a
// neighbour or changes the order is noticed.
TEST_P(GameManagerPendingTest, RemovesTheCharactersEntriesAndReturnsThePendingQuestion)
{
    const PendingCase& c = GetParam();
    gm->setActionList({true, 1, 1, 10}, READ_TIME);
    if (c.readQuestion >= 0)
        gm->setActionList({true, 2, c.readQuestion, 10}, READ_TIME);
    gm->setActionList({true, 3, 1, 10}, READ_TIME);
    gm->setActionList({true, 1, 2, 20}, PUSH_TIME);
    if (c.pushQuestion >= 0)
        gm->setActionList({true, 2, c.pushQuestion, 20}, PUSH_TIME);
    gm->setActionList({true, 3, 2, 20}, PUSH_TIME);

    EXPECT_EQ(gm->resetActionListGetQuestionNo(2), c.returned);
    // The read entry goes even when there is no push entry; other characters stay in order.
    EXPECT_EQ(tags(READ_TIME), (std::vector<int>{1, 3}));
    EXPECT_EQ(tags(PUSH_TIME), (std::vector<int>{1, 3}));
    EXPECT_EQ(gm->resetActionListGetQuestionNo(2), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameManagerPendingTest, ::testing::ValuesIn(kPending),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Rewind of the last answer ----

struct RewindCase {
    const char* name;
    int questionNo;
    const char* answerKey;
    float affection;
    // The affection minus the answer's point, held within 0 to 100: 30 - 5 is 25, 3 - 5 stops at
    // 0, 90 + 2 is 92 and 99 + 2 stops at 100. Without a point the value stays at 10.
    float expected;
};

// Fixture points: bad -2, good 3, excellent 5; the result stays within 0 to 100. Question
// 2's good answer has no point and question 3 has no bad answer.
const RewindCase kRewinds[] = {
    {"PointIsSubtracted", 1, "AnswerExcellent", 30.0f, 25.0f},
    {"ResultBelowZeroStopsAtZero", 1, "AnswerExcellent", 3.0f, 0.0f},
    {"NegativePointRaises", 1, "AnswerBad", 90.0f, 92.0f},
    {"ResultAboveHundredStopsAtHundred", 1, "AnswerBad", 99.0f, 100.0f},
    {"ZeroAffectionStays", 1, "AnswerExcellent", 0.0f, 0.0f},
    {"NegativeAffectionIsRaisedToZero", 1, "AnswerGood", -1.0f, 0.0f},
    {"AnswerWithoutPointSubtractsNothing", 2, "AnswerGood", 10.0f, 10.0f},
    {"AnswerWithoutEntrySubtractsNothing", 3, "AnswerBad", 10.0f, 10.0f},
    {"QuestionWithoutDictionarySubtractsNothing", 40, "AnswerGood", 10.0f, 10.0f},
};

class GameManagerRewindTest : public GameManagerTest, public ::testing::WithParamInterface<RewindCase> {};

// A rewind puts the question back to the state before its answer. It stays current and seen, while
// the answer, the read mark, the read time and the next arrival are wiped; the preview falls back
// to the default text and to the question's own arrival, 02:30.
TEST_P(GameManagerRewindTest, TakesBackTheAnswer)
{
    const RewindCase& c = GetParam();
    const int q = c.questionNo;
    FakeScreen conversation;
    gm->setCallBackRecoveryChoice(&conversation, &FakeScreen::recoveryChoice);
    unlock(2);
    data->setCharaParam(2, c.affection);
    answer(2, q, c.answerKey, now() - 30);
    data->setCharaQuestionPushRead(2, q);
    data->setCharaQuestionPushReadTime(2, now() - 10);
    data->setCharaQuestionPushTime(2, q, 1767234600); // 02:30 UTC
    data->setCharaQuestionPushTime(2, q + 1, now() + 100);
    data->setLimeAggregateTextDef(2, q, "default text");
    data->setLimeAggregateText(2, q, "answered text");

    gm->clearLimeCharaDateInMessage(2, q);

    EXPECT_FLOAT_EQ(data->getCharaParam(2), c.expected);
    EXPECT_EQ(data->getCharaQuestionNo(2), q);
    EXPECT_EQ(data->getCharaChoiceBrowse(2), q);
    EXPECT_EQ(data->getCharaChoiceAnswerKey(2, q), "");
    EXPECT_EQ(data->getUserChoiceTimeCharaQuestionNo(2, q), 0);
    EXPECT_EQ(data->getCharaQuestionPushRead(2), 0);
    EXPECT_EQ(data->getCharaQuestionPushReadTime(2), 0);
    EXPECT_EQ(data->getLimeAggregateText(2, q), "default text");
    EXPECT_EQ(data->getLimeAggregateTime(2, q), "02:30");
    EXPECT_EQ(data->getCharaQuestionPushTime(2, q + 1), 0);
    ASSERT_EQ(conversation.slots(), (std::vector<std::string>{"RecoveryChoice"}));
    // The slot gets the manager itself as sender, not a node tagged with the character.
    EXPECT_EQ(conversation.calls[0].object, gm);
    gm->resetCallBackTarget(&conversation);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameManagerRewindTest, ::testing::ValuesIn(kRewinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, RewindWithAnEmptySlotLogsAndStillResets)
{
    unlock(1);
    answer(1, 1, "AnswerGood", now() - 30);
    gm->clearLimeCharaDateInMessage(1, 1);
    EXPECT_EQ(log.count("_handlerRecoveryChoice:: non _handler"), 1u);
    EXPECT_EQ(data->getUserChoiceTimeCharaQuestionNo(1, 1), 0);
}

// The rewound reply will not come: it is neither announced in the background nor queued
// again by the next start.
TEST_F(GameManagerTest, RewoundReplyIsNotAnnouncedNorQueuedAgain)
{
    unlock(1);
    // Switched on so that silence below comes from the rewind and not from the player's setting.
    data->setEnableLimePush(true);
    gm->setActionList({true, 1, 1, now() + 40}, READ_TIME);
    gm->setActionList({true, 1, 2, now() + 100}, PUSH_TIME);
    answer(1, 1, "AnswerGood", now() - 30);
    data->setCharaQuestionPushReadTime(1, now() + 40);
    data->setCharaQuestionPushTime(1, 2, now() + 100);

    // Takes both queued entries out first and gives the question to rewind.
    // clearLimeCharaDateInMessage then wipes the stored times, from which a rebuild could bring
    // the reply back.
    const int q = gm->resetActionListGetQuestionNo(1);
    ASSERT_EQ(q, 1);
    gm->clearLimeCharaDateInMessage(1, q);

    java.clear();
    gm->setLimeLocalNotification();
    for (const std::string& line : javaLines())
        EXPECT_EQ(line.find("有新信息。"), std::string::npos) << line;

    // The next arrival is now 0, which counts as past for an answered and seen question. Here the
    // answer has been withdrawn, and the character stays at question 1.
    gm->updateLimeDataInAllMessage();
    EXPECT_TRUE(tags(PUSH_TIME).empty());
    EXPECT_EQ(data->getCharaQuestionNo(1), 1);
}

TEST_F(GameManagerTest, PendingReplyAndReadMarkHelpers)
{
    answer(6, 3, "AnswerGood", now());
    // True while the current question has an answer time. The second argument asks about a given
    // question: 3 is answered and gives true, 4 gives false, and setting the answer time of 3 to 0
    // turns the first form to false.
    EXPECT_TRUE(gm->getCharaNewLime(6));
    EXPECT_TRUE(gm->getCharaNewLime(6, 3));
    EXPECT_FALSE(gm->getCharaNewLime(6, 4));
    data->setUserChoiceTimeCharaQuestionNo(6, 3, 0);
    EXPECT_FALSE(gm->getCharaNewLime(6));

    gm->setLimeCharaQuestionPushRead(6);
    EXPECT_EQ(data->getCharaQuestionPushRead(6), 3);
}

// ---- The whole road of one answer ----

TEST_F(GameManagerTest, AnAnswersReplyArrivesOverTime)
{
    // Also schedules the tick. The clock must still stand at the fixture's start when the delays
    // are drawn, because the 142 and 71 seconds below are the draw for 1767225600.
    gm->startLoadingData();
    gm->setNowViewType(5);
    gm->setViewRelationId(1);
    FakeScreen conversation;
    gm->setCallBackReadChoice(&conversation, &FakeScreen::readChoice);
    gm->setCallBackNewQuestion(&conversation, &FakeScreen::newQuestion);
    unlock(1);
    data->setLimeAggregateNumDef(1, 2, 2);
    answer(1, 1, "AnswerExcellent", now());

    gm->createLimeCharaDateInMessageThread(1, 2, 1, 0); // 142 s, read after 71 s
    settle();
    // Fourteen ticks reach 70 seconds, one short of the read time; the fifteenth, at 75, is past
    // it.
    for (int i = 0; i < 14; ++i)
        tick();
    EXPECT_EQ(conversation.slots(), (std::vector<std::string>{}));
    tick(); // 75 s
    EXPECT_EQ(conversation.slots(), (std::vector<std::string>{"ReadChoice:1"}));
    EXPECT_EQ(data->getCharaQuestionPushRead(1), 1);

    // The tick at 140 seconds is still below 142, and the last one here, at 145, brings the
    // question.
    for (int i = 0; i < 14; ++i)
        tick(); // 145 s
    EXPECT_EQ(conversation.slots(), (std::vector<std::string>{"ReadChoice:1", "NewQuestion:1"}));
    EXPECT_EQ(data->getCharaQuestionNo(1), 2);
    // The open conversation counts nothing.
    EXPECT_EQ(data->getLimeAggregateNum(1, 2), 0);
    EXPECT_EQ(data->getLimeBatch(), 0);
    gm->resetCallBackTarget(&conversation);
}

// The same road on the sample content after a new game.
TEST_F(GameManagerTest, FirstAnswerOnTheSampleContent)
{
    ScopedResourceRoot content(TEST_RESOURCES_DIR);
    data->setPlayData();
    gm->startLoadingData();
    int unread = 0;
    for (int r = 1; r <= 3; ++r)
        unread += data->getLimeAggregateNumDef(r, 1);
    // A first question without messages would make the badge checks below prove nothing.
    ASSERT_GT(data->getLimeAggregateNumDef(1, 1), 0);
    EXPECT_EQ(data->getLimeBatch(), unread);

    gm->setNowViewType(5);
    gm->setViewRelationId(1);
    gm->offLimeBatch(1);
    unread -= data->getLimeAggregateNumDef(1, 1);
    EXPECT_EQ(data->getLimeBatch(), unread);
    answer(1, 1, "AnswerGood", now());
    const engine::VariantMap next = common::SimFunc::getLimeQuestionList(1, 2);
    ASSERT_FALSE(next.empty());
    // A question without these keys is scheduled with status 1 and no standby time.
    const int status = next.count("QuestionStatus") ? next.at("QuestionStatus").asInt() : 1;
    const int standby = next.count("QuestionStandbyTime") ? next.at("QuestionStandbyTime").asInt() : 0;
    gm->createLimeCharaDateInMessageThread(1, 2, status, standby);
    settle();
    // The answered question's preview is the answer.
    const engine::VariantMap first = common::SimFunc::getLimeQuestionList(1, 1);
    ASSERT_TRUE(first.count("AnswerGood"));
    EXPECT_EQ(data->getLimeAggregateText(1, 1), first.at("AnswerGood").asVariantMap().at("Text").asString());

    // Leaves the conversation before the reply comes; with it open the new messages would count 0
    // and could not show in the badge.
    gm->setViewRelationId(0);
    gm->setNowViewType(3);
    const int pushAt = data->getCharaQuestionPushTime(1, 2);
    ASSERT_GT(pushAt, now());
    // Runs until the clock is strictly past the arrival, because a tick at that very second does
    // not yet apply the entry.
    while (now() <= pushAt)
        tick();
    EXPECT_EQ(data->getCharaQuestionNo(1), 2);
    EXPECT_EQ(data->getCharaQuestionPushRead(1), 1);
    EXPECT_EQ(data->getLimeAggregateText(1, 2), data->getLimeAggregateTextDef(1, 2));
    EXPECT_EQ(data->getLimeBatch(), unread + data->getLimeAggregateNumDef(1, 2));
}

} // namespace
} // namespace gametest
