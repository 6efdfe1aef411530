/*
 * Runs DataManager::setPlayData and resetCharaData against a scoped store, a hand-driven clock and
 * fixture tables, then reads the result back through DataManager or as raw keys in KeyValueStore.
 * Raw keys are checked where a getter cannot tell a missing value from a stored default. The later
 * tests hold the store's file locked or read from a second thread, to show that a new game is
 * stored whole or not at all.
 */
#include "Common/DataManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "support/GameTestSupport.h"
#include "support/engine/StoreFileLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using common::DataManager;
using engine::KeyValueStore;

// The manual clock starts here and moves only when a test advances it, so push times can be
// compared exactly.
constexpr std::int64_t kStart = 1767225600;

// Gives each test a scoped store and clock, so keys that one test writes do not decide the next.
// Log echo is off while a test runs.
class NewGameTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::setEcho(false); }
    void TearDown() override { engine::Log::setEcho(true); }

    // Members are built in this order and destroyed in reverse, so the clock, store, resource root
    // and recorder are in place before the two singletons below are fetched.
    engine::ScopedManualClock clock{kStart};
    gametest::ScopedStore store;
    gametest::ScopedResourceRoot root{TEST_FIXTURES_DIR "/state"};
    gametest::JavaRecorder java;
    DataManager* data = DataManager::getInstance();
    KeyValueStore& kv = KeyValueStore::getInstance();
};

TEST_F(NewGameTest, OpensTheFirstThreeCharactersAtTheirFirstQuestion)
{
    data->setPlayData();

    EXPECT_EQ(data->getTotalOpenChara(), 3);
    for (int c = 1; c <= 8; ++c) {
        SCOPED_TRACE("character " + std::to_string(c));
        EXPECT_EQ(data->getOpenChara(c), c <= 3);
        EXPECT_EQ(data->getCharaQuestionNo(c), 1);
        EXPECT_EQ(data->getCharaQuestionPushTime(c, 1), kStart);
        EXPECT_EQ(data->getCharaChoiceAnswerKey(c, 1), "");
        EXPECT_EQ(data->getUserChoiceTimeCharaQuestionNo(c, 1), 0);
        EXPECT_FLOAT_EQ(data->getCharaParam(c), 0.0f);
        // Both checks are needed: hasKey shows that the flag was written, and reading with a
        // default of true shows that the written value is false.
        for (const char* pattern : {"simChara%02dBadEnd01FirstClear", "simChara%02dBadEnd02FirstClear",
                                    "simChara%02dHappyEndFirstClear"}) {
            char key[64];
            std::snprintf(key, sizeof key, pattern, c);
            EXPECT_TRUE(kv.hasKey(key)) << key;
            EXPECT_FALSE(kv.getBoolForKey(key, true)) << key;
        }
    }
}

TEST_F(NewGameTest, WritesHelpPagesButPageFour)
{
    data->setPlayData();
    for (int page = 1; page <= 6; ++page) {
        char key[32];
        std::snprintf(key, sizeof key, "simHelpFirstViewList%02d", page);
        // Page 4 gets no key, yet the getter reports false for it just as for the written pages.
        EXPECT_EQ(kv.hasKey(key), page != 4) << key;
        EXPECT_FALSE(data->getHelpFirstViewList(page));
    }
}

TEST_F(NewGameTest, DefaultPreviewIsTheLastTextOrThePhotoNotice)
{
    data->setPlayData();
    // One row gives a character, a question, and the preview text and message count that the
    // fixture tables should yield for them.
    struct Case {
        int c;
        int q;
        std::string text;
        int count;
    };
    const std::vector<Case> cases = {
        {1, 1, "C", 3},                // first texts A, B and second text C
        {1, 2, "B", 2},                // first texts A and B only
        {1, 3, "夏树发来了照片。", 1}, // photos only
        {1, 4, "夏树发来了照片。", 3}, // last text empty: one more than its two texts
        {1, 5, "夏树发来了照片。", 1}, // no text arrays at all
        {1, 6, "A", 1},                // an empty second run keeps the first run's text
        {1, 12, "twelve", 1},
        {2, 30, "q30", 1},
        {3, 1, "only second", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("character " + std::to_string(c.c) + " question " + std::to_string(c.q));
        EXPECT_EQ(data->getLimeAggregateTextDef(c.c, c.q), c.text);
        EXPECT_EQ(data->getLimeAggregateNumDef(c.c, c.q), c.count);
    }
    // Questions the scenario lacks, and characters without scenario or "LimeText", get none.
    EXPECT_FALSE(kv.hasKey("simAggregateTextDef_01_07"));
    // Characters 5 and 6 get no preview keys, but the push times below show that their routes were
    // still set up.
    EXPECT_FALSE(kv.hasKey("simAggregateTextDef_05_01"));
    EXPECT_FALSE(kv.hasKey("simAggregateNumDef_06_01"));
    // Every character of the list still had its route reset.
    EXPECT_EQ(data->getCharaQuestionPushTime(5, 1), kStart);
    EXPECT_EQ(data->getCharaQuestionPushTime(6, 1), kStart);
}

TEST_F(NewGameTest, RepeatedAfterAnInterruptedFirstStartLeavesTheSameData)
{
    data->setPlayData();
    // Kept before the second run, so that a wrong total can be traced to the first start or to the
    // repeat.
    const int first = data->getTotalOpenChara();
    // The first start was cut off before the new-game flag was stored; the next start makes
    // the new game again, a little later.
    ASSERT_FALSE(data->getPlayFlag());
    // The clock moves so that the second run leaves a mark: question 1 must carry kStart + 30,
    // which shows that it was written again and not skipped. The total must stay 3, where counting
    // the same characters twice would give 6.
    clock->advance(30);
    data->setPlayData();

    EXPECT_EQ(first, 3);
    EXPECT_EQ(data->getTotalOpenChara(), 3);
    EXPECT_EQ(data->getLimeAggregateTextDef(1, 1), "C");
    EXPECT_EQ(data->getLimeAggregateNumDef(1, 4), 3);
    EXPECT_EQ(data->getCharaQuestionPushTime(1, 1), kStart + 30);
    EXPECT_FALSE(data->getOpenChara(4));
}

TEST_F(NewGameTest, WithoutTablesOnlyTheFirstCharactersAreMade)
{
    // Replaces the fixture's resource root until the end of this test. Without tables, characters
    // 1 to 3 are still opened and given a push time, but character 4 gets no question number and
    // even character 1 has no first-clear key.
    gametest::ScopedResourceRoot empty{TEST_FIXTURES_DIR "/state/none"};
    data->setPlayData();
    EXPECT_EQ(data->getTotalOpenChara(), 3);
    EXPECT_TRUE(data->getOpenChara(3));
    EXPECT_EQ(data->getCharaQuestionPushTime(2, 1), kStart);
    EXPECT_FALSE(kv.hasKey("simChara04QuestionNo"));
    EXPECT_FALSE(kv.hasKey("simChara01HappyEndFirstClear"));
}

TEST_F(NewGameTest, RouteResetKeepsWhatWasWon)
{
    // Character 4 is not opened by a new game, so the open flag checked at the end can only come
    // from this test.
    const int c = 4;
    data->setOpenChara(c, true);
    data->setCharaQuestionNo(c, 12);
    data->setCharaChoiceBrowse(c, 12);
    data->setCharaQuestionPushRead(c, 11);
    data->setCharaQuestionPushReadTime(c, 999);
    data->setBadEnd01Clear(c, true);
    data->setBadEnd02Clear(c, true);
    data->setHappyEndClear(c, true);
    data->setBadEnd01FirstClear(c, true);
    data->setHappyEndFirstClear(c, true);
    data->setAfterStoryFirstClear(c, true);
    data->setCharaParam(c, 64.0f);
    data->setCharaMaxParam(c, 88.0f);
    data->setCharaTapCount(c, 7);
    data->setFirstOpenTalkDetailChara(c, true);
    data->setCharaQuestionPushTime(c, 1, 100);
    data->setCharaChoiceAnswerKey(c, 1, "AnswerGood");
    data->setUserChoiceTimeCharaQuestionNo(c, 1, 200);
    // Question 12 is answered as well as question 1, to show that the reset clears the first
    // question's answer and leaves this later one.
    data->setCharaChoiceAnswerKey(c, 12, "AnswerBad");
    data->setUserChoiceTimeCharaQuestionNo(c, 12, 300);
    data->setLimeAggregateTextDef(c, 1, "preview");

    // Makes the reset's time, kStart + 77, differ from both the 100 stored above and the clock's
    // start.
    clock->advance(77);
    data->resetCharaData(c);

    // Route state goes back to its start: the ending flags, the parameter, the question number,
    // the read marks and the answer to question 1.
    EXPECT_FALSE(data->getBadEnd01Clear(c));
    EXPECT_FALSE(data->getBadEnd02Clear(c));
    EXPECT_FALSE(data->getHappyEndClear(c));
    EXPECT_FLOAT_EQ(data->getCharaParam(c), 0.0f);
    EXPECT_EQ(data->getCharaQuestionNo(c), 1);
    EXPECT_EQ(data->getCharaChoiceBrowse(c), 0);
    EXPECT_EQ(data->getCharaQuestionPushRead(c), 0);
    EXPECT_EQ(data->getCharaQuestionPushReadTime(c), 0);
    EXPECT_EQ(data->getCharaQuestionPushTime(c, 1), kStart + 77);
    EXPECT_EQ(data->getCharaChoiceAnswerKey(c, 1), "");
    EXPECT_EQ(data->getUserChoiceTimeCharaQuestionNo(c, 1), 0);

    // What the player has won or seen stays: the open flag, the highest parameter, first clears,
    // the tap count, the later answer and the preview text.
    EXPECT_TRUE(data->getOpenChara(c));
    EXPECT_FLOAT_EQ(data->getCharaMaxParam(c), 88.0f);
    EXPECT_TRUE(data->getBadEnd01FirstClear(c));
    EXPECT_TRUE(data->getHappyEndFirstClear(c));
    EXPECT_TRUE(data->getAfterStoryFirstClear(c));
    EXPECT_EQ(data->getCharaTapCount(c), 7);
    EXPECT_TRUE(data->getFirstOpenTalkDetailChara(c));
    EXPECT_EQ(data->getCharaChoiceAnswerKey(c, 12), "AnswerBad");
    EXPECT_EQ(data->getUserChoiceTimeCharaQuestionNo(c, 12), 300);
    EXPECT_EQ(data->getLimeAggregateTextDef(c, 1), "preview");
}

// A new game or route reset that cannot be stored writes nothing and says so, so the new-game
// flag can stay unset; once the file is free, the next try makes all of it.
TEST_F(NewGameTest, ANewGameThatCannotBeStoredWritesNothing)
{
    {
        enginetest::StoreFileLock lock(kv);
        ASSERT_TRUE(lock.held());
        EXPECT_FALSE(data->setPlayData());
        EXPECT_FALSE(data->resetCharaData(2));
    }
    // The store was empty before, so a single key here would mean that part of a refused write got
    // through.
    EXPECT_TRUE(kv.entries().empty());

    {
        // The lock goes while the Batch is open: the Batch has failed already and stays so.
        enginetest::StoreFileLock lock(kv);
        engine::KeyValueStore::Batch outer(kv);
        lock.release();
        // This call runs inside the outer Batch, so it fails with it although the file is free
        // again. Only after this scope has closed can a new attempt succeed.
        EXPECT_FALSE(data->setPlayData());
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_TRUE(kv.entries().empty());

    EXPECT_TRUE(data->setPlayData());
    EXPECT_EQ(data->getTotalOpenChara(), 3);
    // Character 8's preview count shows that the retry got as far as the end of the character
    // list.
    EXPECT_TRUE(kv.hasKey("simAggregateNumDef_08_01"));
    EXPECT_TRUE(data->resetCharaData(2));
}

// A reader on another thread sees a new game either not begun or whole.
TEST_F(NewGameTest, OtherThreadsNeverSeeHalfANewGame)
{
    std::atomic<bool> done{false};
    // The reader only counts mismatches, and the test checks the total after the join.
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done) {
            // The Batch spans both reads. Without it the new game could be stored between them,
            // giving opened false and last true, and a whole write would be counted as torn.
            engine::KeyValueStore::Batch batch;
            const bool opened = data->getOpenChara(1);
            const bool last = kv.hasKey("simAggregateNumDef_08_01");
            if (opened != last)
                ++torn;
        }
    });
    EXPECT_TRUE(data->setPlayData());
    // Set only after the new game is stored, so the reader keeps looking during the write. The
    // join must come before the locals it captures by reference go away.
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_TRUE(kv.hasKey("simAggregateNumDef_08_01"));
}

} // namespace
