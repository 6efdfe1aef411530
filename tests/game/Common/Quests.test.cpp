/*
 * Checks how quest conditions are judged, how quest keys are formed, and how the badge flags that
 * mark an announced quest change. Progress is made through the setters of DataManager, and SimFunc
 * is then asked for the result. The condition and key tests build their quests in memory, while
 * the badge tests use the quest list below the fixture's resource root. In the badge tests the
 * flags are written by createBatchList first, and only then does checkClearQuest look for quests
 * that have become cleared.
 */
#include "Common/DataManager.h"
#include "Common/SimFunc.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using common::DataManager;
using common::SimFunc;
using engine::VariantMap;
using engine::VariantValue;

// The nested shape mirrors a quest entry of the quest file. The count is a VariantValue because
// launch and share conditions take a number, while character conditions take a name such as
// "cRelation002".
VariantMap quest(const std::string& condition, const VariantValue& count)
{
    VariantMap clear;
    clear["condition"] = condition;
    clear["count"] = count;
    VariantMap q;
    q["text"] = "quest";
    q["clear_condition"] = clear;
    return q;
}

class QuestTest : public ::testing::Test {
protected:
    // The conditions tried here include bad and unknown ones, so log echo is off while a test
    // runs. TearDown turns it on for whatever test runs next.
    void SetUp() override { engine::Log::setEcho(false); }
    void TearDown() override { engine::Log::setEcho(true); }

    gametest::ScopedStore store;
    gametest::ScopedResourceRoot root{TEST_FIXTURES_DIR "/state"};
    gametest::JavaRecorder java;
    // The singleton outlives each test, so the tests rely on the scoped store above to keep
    // progress from leaking between them.
    DataManager* data = DataManager::getInstance();
};

TEST_F(QuestTest, ClearConditions)
{
    struct Case {
        const char* what;
        std::string condition;
        VariantValue count;
        // Empty when the case makes no progress at all.
        std::function<void(DataManager*)> progress;
        bool cleared;
    };
    // The returned lambda copies n, because it is called long after launches(n) has returned.
    const auto launches = [](int n) {
        return [n](DataManager* d) {
            for (int i = 0; i < n; ++i)
                d->setTotalAppLaunch();
        };
    };
    const auto shares = [](int n) {
        return [n](DataManager* d) {
            for (int i = 0; i < n; ++i)
                d->setTotalSNSPosting();
        };
    };
    // The character cases fix several rules. Both bad endings count for characters up to 7 but not
    // for 8, although the happy ending does count for 8. An after story counts only together with
    // the happy ending of character 8. The first-clear flags decide, not the flag of the current
    // route, and the name needs its three digits: "cRelation01" matches nothing.
    const std::vector<Case> cases = {
        {"launches below", "APP_LAUNCH", 3, launches(2), false},
        {"launches reached", "APP_LAUNCH", 3, launches(3), true},
        {"launches passed", "APP_LAUNCH", 3, launches(4), true},
        {"shares below", "SNS_SHARE", 2, shares(1), false},
        {"shares reached", "SNS_SHARE", 2, shares(2), true},
        {"shares of zero", "SNS_SHARE", 0, nullptr, true},
        {"bad end 1 reached", "CHARA_BADEND1_CLEAR", "cRelation002", [](DataManager* d) { d->setBadEnd01FirstClear(2, true); }, true},
        {"bad end 1 of another", "CHARA_BADEND1_CLEAR", "cRelation002", [](DataManager* d) { d->setBadEnd01FirstClear(3, true); }, false},
        {"bad end 1, other ending", "CHARA_BADEND1_CLEAR", "cRelation002", [](DataManager* d) { d->setBadEnd02FirstClear(2, true); }, false},
        {"bad end 1 of 7", "CHARA_BADEND1_CLEAR", "cRelation007", [](DataManager* d) { d->setBadEnd01FirstClear(7, true); }, true},
        {"bad end 1 of 8 never", "CHARA_BADEND1_CLEAR", "cRelation008", [](DataManager* d) { d->setBadEnd01FirstClear(8, true); }, false},
        {"bad end 2 reached", "CHARA_BADEND2_CLEAR", "cRelation005", [](DataManager* d) { d->setBadEnd02FirstClear(5, true); }, true},
        {"bad end 2 of 8 never", "CHARA_BADEND2_CLEAR", "cRelation008", [](DataManager* d) { d->setBadEnd02FirstClear(8, true); }, false},
        {"the current route's end is not enough", "CHARA_BADEND2_CLEAR", "cRelation005", [](DataManager* d) { d->setBadEnd02Clear(5, true); }, false},
        {"happy end of 8", "CHARA_HAPPYEND_CLEAR", "cRelation008", [](DataManager* d) { d->setHappyEndFirstClear(8, true); }, true},
        {"happy end not reached", "CHARA_HAPPYEND_CLEAR", "cRelation001", nullptr, false},
        {"character name with two digits", "CHARA_HAPPYEND_CLEAR", "cRelation01", [](DataManager* d) { d->setHappyEndFirstClear(1, true); }, false},
        {"character 9", "CHARA_HAPPYEND_CLEAR", "cRelation009", nullptr, false},
        {"after story without 8's happy end", "CHARA_AFTEREND_CLEAR", "cRelation003", [](DataManager* d) { d->setAfterStoryFirstClear(3, true); }, false},
        {"after story with 8's happy end", "CHARA_AFTEREND_CLEAR", "cRelation003",
         [](DataManager* d) { d->setAfterStoryFirstClear(3, true); d->setHappyEndFirstClear(8, true); }, true},
        {"8's happy end without the after story", "CHARA_AFTEREND_CLEAR", "cRelation003", [](DataManager* d) { d->setHappyEndFirstClear(8, true); }, false},
        {"after story of 8", "CHARA_AFTEREND_CLEAR", "cRelation008",
         [](DataManager* d) { d->setAfterStoryFirstClear(8, true); d->setHappyEndFirstClear(8, true); }, true},
        {"unknown condition", "CHARA_TRUEEND_CLEAR", "cRelation001", [](DataManager* d) { d->setHappyEndFirstClear(1, true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without progress. Otherwise the flag that "bad end 1 reached" sets for
        // character 2 would still be there in "bad end 1 of another", which expects false for the
        // same quest.
        gametest::ScopedStore fresh;
        if (c.progress)
            c.progress(data);
        // For example, "launches reached" calls the setter three times against a count of 3 and
        // expects true. With two calls it expects false, and a fourth call keeps it true.
        EXPECT_EQ(SimFunc::clearedQuest(quest(c.condition, c.count)), c.cleared);
    }
}

TEST_F(QuestTest, QuestKeyJoinsConditionAndCount)
{
    // Number and name counts are joined the same way, with one underscore after the condition.
    EXPECT_EQ(SimFunc::getQuestKey(quest("APP_LAUNCH", 3)), "APP_LAUNCH_3");
    EXPECT_EQ(SimFunc::getQuestKey(quest("CHARA_HAPPYEND_CLEAR", "cRelation002")), "CHARA_HAPPYEND_CLEAR_cRelation002");
    // A quest without a clear condition gives an empty key and does not count as cleared.
    EXPECT_EQ(SimFunc::getQuestKey(VariantMap()), "");
    EXPECT_FALSE(SimFunc::clearedQuest(VariantMap()));
}

TEST_F(QuestTest, BadgeListIsWrittenFalseForEveryQuest)
{
    SimFunc::createBatchList();
    auto& kv = engine::KeyValueStore::getInstance();
    // A flag is stored under "sim_batch_" plus the quest key. An entry with an unknown condition
    // gets a flag as well.
    for (const char* key : {"sim_batch_APP_LAUNCH_3", "sim_batch_SNS_SHARE_1", "sim_batch_CHARA_HAPPYEND_CLEAR_cRelation002",
                            "sim_batch_CHARA_BADEND1_CLEAR_cRelation007", "sim_batch_CHARA_AFTEREND_CLEAR_cRelation003",
                            "sim_batch_UNKNOWN_CONDITION_1"}) {
        EXPECT_TRUE(kv.hasKey(key)) << key;
        // The default is true, so false can only come from a stored value, not from a missing key.
        EXPECT_FALSE(kv.getBoolForKey(key, true)) << key;
    }
}

TEST_F(QuestTest, NewlyClearedQuestsAreAnnouncedOnce)
{
    SimFunc::createBatchList();
    // All flags are false and nothing is cleared yet, so there is nothing to announce.
    EXPECT_FALSE(SimFunc::checkClearQuest());

    // The fixture lists APP_LAUNCH 3 twice: both share one badge flag.
    for (int i = 0; i < 3; ++i)
        data->setTotalAppLaunch();
    // The third launch reaches the count of 3. The check reports it and sets the badge flag, which
    // is why the same check returns false two lines further down.
    EXPECT_TRUE(SimFunc::checkClearQuest());
    EXPECT_TRUE(SimFunc::getBatchList("APP_LAUNCH_3"));
    EXPECT_FALSE(SimFunc::checkClearQuest());

    // A second quest cleared later is announced on its own, although the launch quest is still
    // cleared as well.
    data->setHappyEndFirstClear(2, true);
    EXPECT_TRUE(SimFunc::checkClearQuest());
    EXPECT_TRUE(data->getBatchList("CHARA_HAPPYEND_CLEAR_cRelation002"));
    // Quests that are not cleared keep their false flag through both announcements.
    EXPECT_FALSE(data->getBatchList("SNS_SHARE_1"));
    EXPECT_FALSE(SimFunc::checkClearQuest());
}

TEST_F(QuestTest, WithoutAQuestFileNothingIsAnnounced)
{
    // This root replaces the fixture's until the test ends, and points to a folder without a quest
    // list.
    gametest::ScopedResourceRoot none{TEST_FIXTURES_DIR "/state/none"};
    // Progress exists, so the false below comes from the absent list and not from a lack of
    // launches.
    data->setTotalAppLaunch();
    SimFunc::createBatchList();
    EXPECT_FALSE(SimFunc::checkClearQuest());
}

TEST_F(QuestTest, BadgeAccessorsForwardToTheStore)
{
    // Written through one class and read through the other, in both directions, which shows that
    // the two share the same flag.
    SimFunc::setBatchList("SNS_SHARE_1", true);
    EXPECT_TRUE(data->getBatchList("SNS_SHARE_1"));
    data->setBatchList("SNS_SHARE_1", false);
    EXPECT_FALSE(SimFunc::getBatchList("SNS_SHARE_1"));
}

} // namespace
