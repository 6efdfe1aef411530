#include "game/Common/GameManagerFixture.h"

#include <set>

// Workers and the main thread at once. Run under ThreadSanitizer as well: these cases exist
// to give it races to find.
namespace gametest {
namespace {

using common::PUSH_TIME;
using common::READ_TIME;

// Recounts on workers add to the badge while the main thread opens conversations that take
// their counts off; no update may be lost.
TEST_F(GameManagerTest, BadgeUpdatesFromWorkersAndTheMainThreadAreNotLost)
{
    constexpr int kRounds = 10;
    for (int r = 1; r <= 8; ++r) {
        unlock(r);
        data->setLimeAggregateNumDef(r, 1, r <= 7 ? 2 : 3);
    }
    gm->setCharaLimeDate(8); // stores character 8's count of 3
    data->setLimeBatch(0);

    for (int round = 0; round < kRounds; ++round) {
        for (int r = 1; r <= 7; ++r)
            gm->setCharaLimeDateThread(r);
        gm->offLimeBatch(8);
        data->setLimeAggregateFlag(8, 1, true);
    }
    settle();

    EXPECT_EQ(data->getLimeBatch(), 7 * kRounds * 2 - 3 * kRounds);
    for (int r = 1; r <= 7; ++r)
        EXPECT_TRUE(data->getLimeAggregateFlag(r, 1));
    EXPECT_EQ(java.detachCount(), 7 * kRounds);
}

// Opening a conversation while its recount runs: the worker writes the unread flag back, and
// must not bring back the flag that the main thread has just cleared.
TEST_F(GameManagerTest, OpeningAConversationIsNotUndoneByARecount)
{
    unlock(5);
    data->setLimeAggregateNumDef(5, 1, 2);
    for (int round = 0; round < 50; ++round) {
        data->setLimeAggregateFlag(5, 1, true);
        data->setLimeAggregateNum(5, 1, 0);
        data->setLimeBatch(0);
        gm->setCharaLimeDateThread(5);
        gm->offLimeBatch(5);
        settle();
        ASSERT_FALSE(data->getLimeAggregateFlag(5, 1)) << "round " << round;
        // Either the recount came first (+2 then -2) or the opening did (-0 then +0).
        ASSERT_EQ(data->getLimeBatch(), 0) << "round " << round;
    }
}

// Answers of all characters scheduled on workers while the tick runs on the main thread.
TEST_F(GameManagerTest, AnswersScheduledWhileTheTickRuns)
{
    gm->startScheduleUpdate();
    gm->setNowViewType(1);
    for (int r = 1; r <= 8; ++r)
        unlock(r);

    for (int question = 1; question <= 3; ++question) {
        for (int r = 1; r <= 8; ++r) {
            answer(r, question, "AnswerGood", now());
            gm->createLimeCharaDateInMessageThread(r, question + 1, r % 2 ? 1 : 3, 0);
            engine::Scheduler::getMain()->update(5.0f); // a tick while the workers run
        }
        settle();
        EXPECT_EQ(gm->getALLActionList(READ_TIME).size(), 8u);
        EXPECT_EQ(gm->getALLActionList(PUSH_TIME).size(), 8u);
        for (const auto& list : {gm->getALLActionList(READ_TIME), gm->getALLActionList(PUSH_TIME)}) {
            std::set<int> seen;
            for (const auto& entry : list) {
                EXPECT_TRUE(seen.insert(entry.relationTag).second) << "two entries of " << entry.relationTag;
                const int stored = entry.questionNo == question ? data->getCharaQuestionPushReadTime(entry.relationTag)
                                                                : data->getCharaQuestionPushTime(entry.relationTag, question + 1);
                EXPECT_EQ(entry.time, stored);
            }
        }

        clock->advance(300);
        for (int i = 0; i < 8; ++i)
            tick();
        EXPECT_TRUE(gm->getALLActionList(READ_TIME).empty());
        EXPECT_TRUE(gm->getALLActionList(PUSH_TIME).empty());
        for (int r = 1; r <= 8; ++r) {
            // Both entries were overdue: the read mark may come after the advance.
            const int read = data->getCharaQuestionPushRead(r);
            EXPECT_TRUE(read == question || read == question + 1) << r << " read " << read;
            EXPECT_EQ(data->getCharaQuestionNo(r), question + 1);
        }
    }
}

// Workers that draw in the same second reseed the one generator: each must get the whole
// sequence of its seed, so all of them draw the same delays.
TEST_F(GameManagerTest, WorkersOfTheSameSecondDrawTheSameDelays)
{
    for (int r = 1; r <= 8; ++r) {
        unlock(r);
        gm->createLimeCharaDateInMessageThread(r, 2, 1, 0);
    }
    settle();
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(data->getCharaQuestionPushReadTime(r), now() + 71) << r;
        EXPECT_EQ(data->getCharaQuestionPushTime(r, 2), now() + 142) << r;
    }
}

// Watched from the main thread while a scheduling worker runs: a queued entry is never seen
// before its stored time, and the badge never moves before both entries are queued.
TEST_F(GameManagerTest, WorkerStoresTimesThenQueuesThenCountsTheBadge)
{
    unlock(1);
    data->setLimeAggregateNumDef(1, 1, 3); // question 1 unanswered: the worker adds 3
    for (int round = 0; round < 30; ++round) {
        gm->resetAllActionList();
        data->setLimeBatch(0);
        data->setCharaQuestionPushReadTime(1, 0);
        data->setCharaQuestionPushTime(1, 2, 0);

        gm->createLimeCharaDateInMessageThread(1, 2, 1, 0);
        bool done = false;
        while (!done) {
            done = engine::WorkerThreads::running() == 0;
            const int badge = data->getLimeBatch();
            const auto reads = gm->getALLActionList(READ_TIME);
            const auto pushes = gm->getALLActionList(PUSH_TIME);
            const int readAt = data->getCharaQuestionPushReadTime(1);
            const int pushAt = data->getCharaQuestionPushTime(1, 2);
            if (badge != 0) {
                ASSERT_EQ(reads.size(), 1u) << "round " << round;
                ASSERT_EQ(pushes.size(), 1u) << "round " << round;
            }
            if (!reads.empty()) {
                ASSERT_EQ(readAt, reads[0].time) << "round " << round;
            }
            if (!pushes.empty()) {
                ASSERT_EQ(pushAt, pushes[0].time) << "round " << round;
            }
        }
        settle();
        EXPECT_EQ(data->getLimeBatch(), 3);
    }
}

// Reply now for some characters while the tick applies the others' entries.
TEST_F(GameManagerTest, ReplyNowWhileTheTickRuns)
{
    gm->startScheduleUpdate();
    for (int r = 1; r <= 8; ++r) {
        unlock(r);
        answer(r, 1, "AnswerGood", now() - 10);
        gm->setActionList({true, r, 1, now() - 1}, READ_TIME);
        gm->setActionList({true, r, 2, r % 2 ? now() + 1000 : now() - 1}, PUSH_TIME);
    }
    for (int r = 1; r <= 8; r += 2) {
        gm->createNowLimeCharaDateThread(r);
        engine::Scheduler::getMain()->update(5.0f);
    }
    settle();
    for (int i = 0; i < 8; ++i)
        tick();

    EXPECT_TRUE(gm->getALLActionList(READ_TIME).empty());
    EXPECT_TRUE(gm->getALLActionList(PUSH_TIME).empty());
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(data->getCharaQuestionNo(r), 2) << r;
        EXPECT_EQ(data->getCharaQuestionPushRead(r), 1) << r;
    }
}

TEST_F(GameManagerTest, NativeAdDeliveredFromAnotherThread)
{
    std::vector<engine::VariantMap> reads;
    engine::WorkerThreads::start([this] {
        for (int i = 0; i < 200; ++i)
            gm->setAndroidNativeAdsData({{"title", "ad " + std::to_string(i)}, {"linkUrl", "L"}});
    });
    for (int i = 0; i < 200; ++i)
        reads.push_back(gm->getNativeAdsData(i % 3 == 0));
    settle();
    for (const auto& ad : reads) {
        if (!ad.empty()) {
            EXPECT_EQ(ad.at("title").asString().rfind("ad ", 0), 0u);
        }
    }
    gm->setAndroidNativeAdsData({});
}

} // namespace
} // namespace gametest
