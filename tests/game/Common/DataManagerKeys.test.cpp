/*
 * Checks the exact store key, value type and default behind the DataManager accessors, then the
 * behaviours that a key table can't express. Table rows pair a key with a getter and a setter, so
 * one loop can drive each accessor and compare it with direct reads and writes on KeyValueStore.
 * The other tests cover number formatting in keys, the local calendar day, clamping at the int
 * limits, event order, refused writes and concurrent counting. They share one fixture, whose
 * manual clock and scoped store are set up before the singletons are fetched. A changed spelling
 * or type would make values already saved unreadable, which is why the keys are written out here
 * as literals.
 */
#include "Common/DataManager.h"
#include "Common/GameSettings.h"
#include "PlatformBridges/Plavio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "support/GameTestSupport.h"
#include "support/engine/StoreFileLock.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <thread>
#include <string>
#include <vector>

namespace {

using common::DataManager;
using engine::KeyValueStore;
using engine::VariantValue;

// 2024-03-07 12:00:00 UTC; the clock runs on UTC.
constexpr std::int64_t kMarch7 = 1709812800;

// Picks the branch that checks a row. TrueFlag and Counter setters take no value: the first can
// only store true, the second adds one to what is stored. They need their own branches because the
// loop can't choose what they write.
enum class Kind { Bool, Int, Float, String, TrueFlag, Counter };

// One stored key: its exact spelling (relation id 3, question 7, help page 5, quest key
// APP_LAUNCH_3 where the key has a number or text), its type and default, and its accessors.
struct KeyRow {
    // Points at a string literal, so it stays valid as long as the program runs.
    const char* key;
    Kind kind;
    // What the getter must return while the key is absent. The Bool branch also derives its test
    // value from it, by taking the opposite.
    VariantValue def;
    std::function<VariantValue(DataManager*)> get;
    // May be null, as in the simItemAds row, which has a getter only. Just the Bool branch tests
    // for that, so a row of another kind must supply a setter.
    std::function<void(DataManager*, const VariantValue&)> set;
};

// The macros turn an accessor call into a lambda without captures. The expression is pasted after
// "d->", so the manager comes in as an argument and the table holds no pointer to it.
#define GET(expr) [](DataManager* d) { return VariantValue(d->expr); }
// The value is unpacked into a local named x before the call, so the expression in a row must
// refer to its value as x. Setters with further arguments work the same way, as in setOpenChara(3,
// x).
#define SET_B(expr) [](DataManager* d, const VariantValue& v) { const bool x = v.asBool(); d->expr; }
#define SET_I(expr) [](DataManager* d, const VariantValue& v) { const int x = v.asInt(); d->expr; }
#define SET_F(expr) [](DataManager* d, const VariantValue& v) { const float x = v.asFloat(); d->expr; }
// x is a named string that lives until the call returns. The playing_bgm row depends on this,
// since it passes x.c_str() and the pointer must stay valid during the call.
#define SET_S(expr) [](DataManager* d, const VariantValue& v) { const std::string x = v.asString(); d->expr; }
// For setters that get no value from the table. The second parameter is ignored, so callers pass
// an empty VariantValue just to fit the signature.
#define SET_0(expr) [](DataManager* d, const VariantValue&) { d->expr; }

const std::vector<KeyRow>& keyTable()
{
    // Built once, on first use, and then shared by the tests that walk it. A new accessor pair is
    // covered by adding a row; a new Counter row also changes the number expected in
    // CountersStopAtTheLargestInt.
    static const std::vector<KeyRow> rows = {
        // Player and application
        {"simNewGameFlag", Kind::TrueFlag, false, GET(getPlayFlag()), SET_0(setPlayFlag())},
        {"simTutorialFlag", Kind::TrueFlag, false, GET(getTutorialFlag()), SET_0(setTutorialFlag())},
        {"simUserName", Kind::String, "", GET(getUserName()), SET_S(setUserName(x))},
        {"simRevue", Kind::Bool, false, GET(isReviewed()), SET_B(setReviewed(x))},
        {"simBackgroundTime", Kind::Int, 0, GET(getBackgroundTime()), SET_I(setBackgroundTime(x))},
        {"device_default_height", Kind::Float, 1136.0f, GET(getDeviceDefaultHeight()),
         SET_F(setDeviceDefaultHeight(x))},
        {"playing_bgm", Kind::String, "stop", GET(getPlayingBgmPath().asString()),
         SET_S(setPlayingBgmPath(x.c_str()))},
        {"simTalkbatch", Kind::Int, 0, GET(getLimeBatch()), SET_I(setLimeBatch(x))},
        {"simItemAds", Kind::Bool, false, GET(isAdDeleted()), nullptr},
        // Settings
        {"simEnableBgm", Kind::Int, 0, GET(isBgmEnable()), SET_I(setBgmEnable(x))},
        {"simEnableSe", Kind::Int, 0, GET(isSeEnable()), SET_I(setSeEnable(x))},
        {"simEnableVoice", Kind::Int, 0, GET(isVoiceEnable()), SET_I(setVoiceEnable(x))},
        {"simEnableLimePush", Kind::Bool, false, GET(isEnableLimePush()), SET_B(setEnableLimePush(x))},
        // Stamina and items
        {"simStaminaMax", Kind::Int, 8, GET(getStaminaMax()), SET_I(setStaminaMax(x))},
        {"simNowStamina", Kind::Int, 0, GET(getNowStamina()), SET_I(setNowStamina(x))},
        {"simStaminaRecoveryTime", Kind::Int, 0, GET(getStaminaRecoveryTime()), SET_I(setStaminaRecoveryTime(x))},
        {"simItemStamina", Kind::Int, 0, GET(isItemStaminaAppear()), SET_I(setItemStaminaAppear(x))},
        {"simItemStaminaUP", Kind::Int, 0, GET(isKeepItemStaminaUpAppear()), SET_I(setKeepItemStaminaUpAppear(x))},
        {"simItemUseStaminaUP", Kind::Int, 0, GET(isItemStaminaUpAppear()), SET_I(setItemStaminaUpAppear(x))},
        {"simItemAllOpenChoice", Kind::TrueFlag, false, GET(isItemAllOpenChoice()), SET_0(setItemAllOpenChoice())},
        {"simItemUseAllOpenChoice", Kind::TrueFlag, false, GET(isItemUseAllOpenChoice()),
         SET_0(setItemUseAllOpenChoice())},
        {"simItemCharaOpenChoice03", Kind::TrueFlag, false, GET(isItemCharaOpenChoice(3)),
         SET_0(setItemCharaOpenChoice(3))},
        {"simItemUseCharaOpenChoice03", Kind::TrueFlag, false, GET(isItemUseCharaOpenChoice(3)),
         SET_0(setItemUseCharaOpenChoice(3))},
        // Per character
        {"simOpenChara03", Kind::Bool, false, GET(getOpenChara(3)), SET_B(setOpenChara(3, x))},
        {"simChara03Param", Kind::Float, 0.0f, GET(getCharaParam(3)), SET_F(setCharaParam(3, x))},
        {"simChara03MaxParam", Kind::Float, 0.0f, GET(getCharaMaxParam(3)), SET_F(setCharaMaxParam(3, x))},
        {"simChara03QuestionNo", Kind::Int, 1, GET(getCharaQuestionNo(3)), SET_I(setCharaQuestionNo(3, x))},
        {" simUserChara03QuestionBrowse", Kind::Int, 0, GET(getCharaChoiceBrowse(3)),
         SET_I(setCharaChoiceBrowse(3, x))},
        {"simChara03QuestionPushRead", Kind::Int, 0, GET(getCharaQuestionPushRead(3)),
         SET_I(setCharaQuestionPushRead(3, x))},
        {"simChara03QuestionPushReadTime", Kind::Int, 0, GET(getCharaQuestionPushReadTime(3)),
         SET_I(setCharaQuestionPushReadTime(3, x))},
        {"simChara03BadEnd01Clear", Kind::Bool, false, GET(getBadEnd01Clear(3)), SET_B(setBadEnd01Clear(3, x))},
        {"simChara03BadEnd02Clear", Kind::Bool, false, GET(getBadEnd02Clear(3)), SET_B(setBadEnd02Clear(3, x))},
        {"simChara03HappyEndClear", Kind::Bool, false, GET(getHappyEndClear(3)), SET_B(setHappyEndClear(3, x))},
        {"simChara03BadEnd01FirstClear", Kind::Bool, false, GET(getBadEnd01FirstClear(3)),
         SET_B(setBadEnd01FirstClear(3, x))},
        {"simChara03BadEnd02FirstClear", Kind::Bool, false, GET(getBadEnd02FirstClear(3)),
         SET_B(setBadEnd02FirstClear(3, x))},
        {"simChara03HappyEndFirstClear", Kind::Bool, false, GET(getHappyEndFirstClear(3)),
         SET_B(setHappyEndFirstClear(3, x))},
        {"simChara03AfterStoryClear", Kind::Bool, false, GET(getAfterStoryFirstClear(3)),
         SET_B(setAfterStoryFirstClear(3, x))},
        {"simCharaMyFavorite", Kind::Int, 1, GET(getMyFavorite()), SET_I(setMyFavorite(x))},
        {"simChara03TapCount", Kind::Int, 0, GET(getCharaTapCount(3)), SET_I(setCharaTapCount(3, x))},
        {"simFirstOpenTalkDetailChara03", Kind::Bool, false, GET(getFirstOpenTalkDetailChara(3)),
         SET_B(setFirstOpenTalkDetailChara(3, x))},
        // Per character and question
        {"simChara03QuestionNo07ReadTime", Kind::Int, 0, GET(getCharaQuestionPushTime(3, 7)),
         SET_I(setCharaQuestionPushTime(3, 7, x))},
        {"simUserChoiceChara03QuestionNo07", Kind::String, "", GET(getCharaChoiceAnswerKey(3, 7)),
         SET_S(setCharaChoiceAnswerKey(3, 7, x))},
        {"simUserChoiceTimeChara03QuestionNo07", Kind::Int, 0, GET(getUserChoiceTimeCharaQuestionNo(3, 7)),
         SET_I(setUserChoiceTimeCharaQuestionNo(3, 7, x))},
        {"simAggregateFlag_03_07", Kind::Bool, true, GET(getLimeAggregateFlag(3, 7)),
         SET_B(setLimeAggregateFlag(3, 7, x))},
        {"simAggregateText_03_07", Kind::String, "", GET(getLimeAggregateText(3, 7)),
         SET_S(setLimeAggregateText(3, 7, x))},
        {"simAggregateTime_03_07", Kind::String, "", GET(getLimeAggregateTime(3, 7)),
         SET_S(setLimeAggregateTime(3, 7, x))},
        {"simAggregateNum_03_07", Kind::Int, 0, GET(getLimeAggregateNum(3, 7)), SET_I(setLimeAggregateNum(3, 7, x))},
        {"simAggregateTextDef_03_07", Kind::String, "", GET(getLimeAggregateTextDef(3, 7)),
         SET_S(setLimeAggregateTextDef(3, 7, x))},
        {"simAggregateNumDef_03_07", Kind::Int, 0, GET(getLimeAggregateNumDef(3, 7)),
         SET_I(setLimeAggregateNumDef(3, 7, x))},
        // Quests, daily and one-off marks, help pages
        {"sim_quest_item_received_APP_LAUNCH_3", Kind::Bool, false, GET(isQuestItemReceived("APP_LAUNCH_3")),
         SET_B(setQuestItemReceived("APP_LAUNCH_3", x))},
        {"sim_batch_APP_LAUNCH_3", Kind::Bool, false, GET(getBatchList("APP_LAUNCH_3")),
         SET_B(setBatchList("APP_LAUNCH_3", x))},
        {"simDailyBonus_2024-3-7", Kind::Bool, false, GET(isGrantDailyBonus("2024-3-7")),
         SET_B(setGrantDailyBonus("2024-3-7", x))},
        {"simReservation", Kind::Bool, false, GET(receivedReservationPrivilege()),
         SET_B(setReceivedReservationPrivilege(x))},
        {"simHelpFirstViewList05", Kind::Bool, false, GET(getHelpFirstViewList(5)),
         SET_B(setHelpFirstViewList(5, x))},
        // Counters
        {"simTotalEndingClear", Kind::Counter, 0, GET(getTotalEndingClear()), SET_0(setTotalEndingClear())},
        {"simTotalHappyEndClear", Kind::Counter, 0, GET(getTotalHappyEndClear()), SET_0(setTotalHappyEndClear())},
        {"simTotalQuestClear", Kind::Counter, 0, GET(getTotalQuestClear()), SET_0(setTotalQuestClear())},
        {"simTotalOpenChara", Kind::Counter, 0, GET(getTotalOpenChara()), SET_0(setTotalOpenChara())},
        {"simTotalAppLaunch", Kind::Counter, 0, GET(getTotalAppLaunch()), SET_0(setTotalAppLaunch())},
        {"simTotalUseStamina", Kind::Counter, 0, GET(getTotalUseStamina()), SET_0(setTotalUseStamina())},
        {"simTotalUseStaminaMaxUp", Kind::Counter, 0, GET(getTotalUseStaminaMaxUp()),
         SET_0(setTotalUseStaminaMaxUp())},
        {"simTotalRestartGame", Kind::Counter, 0, GET(getTotalRestartGame()), SET_0(setTotalRestartGame())},
        {"simTotalViewBadEnd", Kind::Counter, 0, GET(getTotalViewBadEnd()), SET_0(setTotalViewBadEnd())},
        {"simSNSPosting", Kind::Counter, 0, GET(getTotalSNSPosting()), SET_0(setTotalSNSPosting())},
        // Kept for the interface
        {"simUserPointCount", Kind::Int, 0, GET(getPointCount()), SET_I(setPoint(x))},
        {"simUseStaminaLastTime", Kind::Int, 0, GET(getUseStaminaLastTime()), SET_I(setUseStaminaLastTime(x))},
        {"simEnding", Kind::Bool, false, GET(getEnding()), SET_B(setEnding(x))},
        {"simQuestReceivedItem_APP_LAUNCH_3", Kind::Bool, false, GET(getQuestReceivedItem("APP_LAUNCH_3")),
         SET_B(setQuestReceivedItem("APP_LAUNCH_3", x))},
    };
    return rows;
}

// GoogleTest builds a new fixture object for each test, and members are initialised in the order
// they are declared. Clock and store must therefore stay above data and kv, so that both are in
// place when the two singletons are fetched.
class DataManagerKeyTest : public ::testing::Test {
protected:
    // Log echo is off only while a test runs. TearDown turns it on again for whichever test comes
    // next.
    void SetUp() override { engine::Log::setEcho(false); }
    void TearDown() override { engine::Log::setEcho(true); }

    // Replaces real time, so the day changes only when a test calls set, advance or setUtcOffset.
    engine::ScopedManualClock clock{kMarch7};
    gametest::ScopedStore store;
    gametest::JavaRecorder java;
    DataManager* data = DataManager::getInstance();
    KeyValueStore& kv = KeyValueStore::getInstance();
};

// Each key, on a fresh store: reads its default and leaves the store untouched; its setter
// writes exactly that key with that type; a value put there with that type reads back
// through the getter.
TEST_F(DataManagerKeyTest, EveryKeyHasItsSpellingTypeAndDefault)
{
    // The rows share one store and leave their keys behind. The ASSERT at the top of the loop
    // therefore also fails if two rows use the same key, or if an earlier setter wrote a later
    // row's key, and it ends the test there.
    for (const KeyRow& row : keyTable()) {
        SCOPED_TRACE(std::string("key \"") + row.key + "\"");
        ASSERT_FALSE(kv.hasKey(row.key));
        // The getter runs while the key is still absent, so this sees the default. The check after
        // it shows that reading did not store that default.
        EXPECT_EQ(row.get(data), row.def);
        EXPECT_FALSE(kv.hasKey(row.key)) << "a getter wrote the key";
        // The setter writes this key and no other.
        const auto setOnly = [&](const VariantValue& value) {
            // Snapshot to compare with after the setter has run. The value handed in must differ
            // from what is stored, because rewriting an equal value leaves no difference to find.
            const auto before = kv.entries();
            row.set(data, value);
            std::vector<std::string> written;
            for (const auto& [k, v] : kv.entries()) {
                bool known = false;
                // An entry counts as old only if both key and value match, so an overwritten value
                // shows up just like a new key. For simReservation the sole entry without a match
                // must be simReservation itself, giving a list of one.
                for (const auto& [oldKey, oldValue] : before)
                    known = known || (oldKey == k && oldValue == v);
                if (!known)
                    written.push_back(k);
            }
            EXPECT_EQ(written, std::vector<std::string>{row.key});
        };

        switch (row.kind) {
        case Kind::Bool:
            // simItemAds has no setter, so only the reading half below applies to it.
            if (row.set) {
                // Writes the opposite of the default, so that a getter stuck on its default can't
                // pass. simAggregateFlag_03_07 defaults to true and gets false; the other Bool
                // rows default to false and get true.
                setOnly(!row.def.asBool());
                // The default serves as the fallback, so a value that is missing from this key
                // comes back as the default and fails the comparison.
                EXPECT_EQ(kv.getBoolForKey(row.key, row.def.asBool()), !row.def.asBool());
                EXPECT_EQ(row.get(data), VariantValue(!row.def.asBool()));
            }
            // Stores the value directly, without the setter. For simItemAds this is the first
            // write, and the getter has to go from false to true because of it.
            kv.setBoolForKey(row.key, !row.def.asBool());
            EXPECT_EQ(row.get(data), VariantValue(!row.def.asBool()));
            break;
        case Kind::TrueFlag:
            // The empty value is ignored by SET_0. The flag setter takes no argument and has to
            // store true by itself.
            setOnly(VariantValue());
            EXPECT_TRUE(kv.getBoolForKey(row.key, false));
            EXPECT_EQ(row.get(data), VariantValue(true));
            break;
        case Kind::Int:
            // 4242 is not the default of an Int row; those are 0, 1 and 8. Reading back with the
            // fallback -1 then tells a stored number from a missing one.
            setOnly(4242);
            EXPECT_EQ(kv.getIntegerForKey(row.key, -1), 4242);
            // Goes straight into the store because some setters change their input:
            // setItemStaminaAppear turns a negative number into 0. The getter must still hand back
            // -17 unchanged.
            kv.setIntegerForKey(row.key, -17);
            EXPECT_EQ(row.get(data), VariantValue(-17));
            break;
        case Kind::Counter:
            // An absent counter counts as 0, so the first step stores 1. The second step is read
            // through the getter, which must give 2; a setter that always stored 1 would fail
            // there.
            setOnly(VariantValue());
            EXPECT_EQ(kv.getIntegerForKey(row.key, -1), 1);
            row.set(data, VariantValue());
            EXPECT_EQ(row.get(data), VariantValue(2));
            break;
        case Kind::Float:
            // A fraction tells a float key from an int key.
            setOnly(12.75f);
            // 12.75 and 33.5 have exact binary forms, so no rounding gets in the way. The fallback
            // -1 again exposes a missing key.
            EXPECT_FLOAT_EQ(kv.getFloatForKey(row.key, -1.0f), 12.75f);
            kv.setFloatForKey(row.key, 33.5f);
            EXPECT_FLOAT_EQ(row.get(data).asFloat(), 33.5f);
            break;
        case Kind::String:
            // The text mixes ASCII, a blank and characters that take several bytes in UTF-8, so it
            // also shows that such text comes back unaltered.
            setOnly("AnswerGood ●●●");
            EXPECT_EQ(kv.getStringForKey(row.key, "-"), "AnswerGood ●●●");
            kv.setStringForKey(row.key, "x");
            EXPECT_EQ(row.get(data), VariantValue("x"));
            break;
        }
    }
}

// Two digits are a minimum width, not a limit. Character 3 with question 7 gives Chara03 and
// QuestionNo07, while question 100 keeps its three digits in simChara08QuestionNo100ReadTime.
TEST_F(DataManagerKeyTest, NumbersPrintWithAtLeastTwoDigits)
{
    data->setCharaChoiceAnswerKey(3, 7, "AnswerBad");
    EXPECT_TRUE(kv.hasKey("simUserChoiceChara03QuestionNo07"));
    EXPECT_FALSE(kv.hasKey("simUserChoiceChara3QuestionNo7"));

    data->setCharaQuestionPushTime(8, 100, 5);
    EXPECT_EQ(kv.getIntegerForKey("simChara08QuestionNo100ReadTime", 0), 5);
}

// The blank at the front is part of the stored key. The key without it is a different entry: its 9
// must not be read, so the getter gives the default 0, and writing 4 must leave that 9 alone.
// Trimming the key would cut players off from the value saved under it.
TEST_F(DataManagerKeyTest, BrowseKeyKeepsItsLeadingBlank)
{
    kv.setIntegerForKey("simUserChara03QuestionBrowse", 9);
    EXPECT_EQ(data->getCharaChoiceBrowse(3), 0);
    data->setCharaChoiceBrowse(3, 4);
    EXPECT_EQ(kv.getIntegerForKey(" simUserChara03QuestionBrowse", 0), 4);
    EXPECT_EQ(kv.getIntegerForKey("simUserChara03QuestionBrowse", 0), 9);
}

TEST_F(DataManagerKeyTest, DailyBonusKeyChangesAtLocalMidnight)
{
    // The offset is still 0 here, so the local day equals the UTC day. Month and day are printed
    // without padding, unlike the character and question numbers in other keys.
    EXPECT_EQ(data->getDailyBonusDay(), "2024-3-7");
    // UTC+9: 7 March 23:59:59 local, then 8 March 00:00:00.
    clock->setUtcOffset(9 * 3600);
    // This is 14:59:59 UTC, and nine hours more make 23:59:59 local. One second later it is
    // 15:00:00 UTC, still the 7th there, so only a day worked out in local time can change to the
    // 8th.
    clock->set(1709823599);
    EXPECT_EQ(data->getDailyBonusDay(), "2024-3-7");
    clock->advance(1);
    EXPECT_EQ(data->getDailyBonusDay(), "2024-3-8");
    clock->set(1735614000); // 31 December 2024 12:00 local
    EXPECT_EQ(data->getDailyBonusDay(), "2024-12-31") << "no leading zeros, two-digit month and day";
}

// The day is read once when the card is offered and that same day is stored when it is
// scratched, even after midnight: the day shown is marked, the new day's bonus is still to come.
TEST_F(DataManagerKeyTest, DailyBonusIsGrantedForTheDayItWasCheckedOn)
{
    clock->setUtcOffset(9 * 3600);
    clock->set(1709823599); // 7 March 23:59:59 local
    // Kept as a copy for the later calls. Asking for the day again after midnight would give the
    // 8th and mark a bonus that has not been handed out.
    const std::string day = data->getDailyBonusDay();
    ASSERT_FALSE(data->isGrantDailyBonus(day));
    clock->advance(1);
    // Called with the day alone, the setter stores true, as the next check shows. Its return value
    // says whether the write was stored.
    EXPECT_TRUE(data->setGrantDailyBonus(day));
    EXPECT_TRUE(kv.getBoolForKey("simDailyBonus_2024-3-7", false));
    EXPECT_FALSE(kv.hasKey("simDailyBonus_2024-3-8"));
    const std::string next = data->getDailyBonusDay();
    EXPECT_EQ(next, "2024-3-8");
    EXPECT_FALSE(data->isGrantDailyBonus(next)) << "the new day's card is offered";
    EXPECT_TRUE(data->isGrantDailyBonus(day));
}

TEST_F(DataManagerKeyTest, StaminaItemCounts)
{
    // One change to the number of items: the count held before, the call, and the count expected
    // afterwards.
    struct Case {
        int held;
        std::function<void()> change;
        int after;
    };
    // Using items may take the count below zero (1 - 3 gives -2), whereas setting a negative count
    // stores 0. At the limits, -5 - INT_MAX lies below INT_MIN and stops there, and 0 - INT_MIN is
    // one more than INT_MAX and stops at INT_MAX. In the last case 3 + INT_MIN fits, so the exact
    // sum is kept.
    const std::vector<Case> cases = {
        {1, [&] { data->useItemStaminaAppear(3); }, -2},
        {2, [&] { data->useItemStaminaAppear(1); }, 1},
        {2, [&] { data->addItemStaminaAppear(5); }, 7},
        {2, [&] { data->setItemStaminaAppear(-5); }, 0},
        {2, [&] { data->setItemStaminaAppear(6); }, 6},
        // Stopped at the int limits rather than wrapped.
        {INT_MAX - 1, [&] { data->addItemStaminaAppear(5); }, INT_MAX},
        {INT_MAX, [&] { data->addItemStaminaAppear(INT_MAX); }, INT_MAX},
        {INT_MIN + 1, [&] { data->useItemStaminaAppear(3); }, INT_MIN},
        {-5, [&] { data->useItemStaminaAppear(INT_MAX); }, INT_MIN},
        {0, [&] { data->useItemStaminaAppear(INT_MIN); }, INT_MAX},
        {3, [&] { data->addItemStaminaAppear(INT_MIN); }, INT_MIN + 3},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // The starting count is put in the store directly, since setItemStaminaAppear would turn
        // the negative starting values into 0.
        kv.setIntegerForKey("simItemStamina", cases[i].held);
        cases[i].change();
        EXPECT_EQ(data->isItemStaminaAppear(), cases[i].after);
        EXPECT_EQ(kv.getIntegerForKey("simItemStamina", 0), cases[i].after);
    }
}

// Both reward flags: with true, the analytics event goes out before the flag is stored; with
// false, no event.
TEST_F(DataManagerKeyTest, QuestRewardSendsItsEventBeforeTheFlagIsWritten)
{
    // Lets one loop run the same checks on two separate flags. Both are set for quest SNS_SHARE_2,
    // but each has its own key prefix and accessors.
    struct Flag {
        const char* key;
        std::function<void(bool)> set;
        std::function<bool()> get;
    };
    const std::vector<Flag> flags = {
        {"sim_quest_item_received_SNS_SHARE_2", [&](bool f) { data->setQuestItemReceived("SNS_SHARE_2", f); },
         [&] { return data->isQuestItemReceived("SNS_SHARE_2"); }},
        {"simQuestReceivedItem_SNS_SHARE_2", [&](bool f) { data->setQuestReceivedItem("SNS_SHARE_2", f); },
         [&] { return data->getQuestReceivedItem("SNS_SHARE_2"); }},
    };
    // JNI notation for a method that takes three strings and returns nothing. The handler is
    // registered under this name and signature together.
    const char* signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    for (const Flag& flag : flags) {
        SCOPED_TRACE(flag.key);
        std::vector<std::string> seen;
        // Registered anew in each round because the handler refers to that round's seen and flag.
        // It records the event's arguments and then looks in the store, so the list shows whether
        // the flag was there at the moment the event went out.
        engine::JavaBridge::getInstance().registerStaticMethod(
            GameSettings::kMainActivityClass, "trackEvent", signature, [&](const engine::JavaBridge::Arguments& args) {
                // Throws if an argument is not a string, so a changed argument type can't pass
                // unnoticed.
                for (const auto& a : args)
                    seen.push_back(std::get<std::string>(a));
                // hasKey is enough here because the key has never been written before the
                // set(true) below.
                seen.push_back(kv.hasKey(flag.key) ? "written" : "not yet");
            });

        flag.set(true);
        EXPECT_EQ(seen, (std::vector<std::string>{"Quest", "QuestPresentReceived", "SNS_SHARE_2", "not yet"}));
        EXPECT_TRUE(flag.get());

        // Empties the list so that what follows concerns set(false) alone. That call must still
        // overwrite the stored true, although it sends nothing.
        seen.clear();
        flag.set(false);
        EXPECT_TRUE(seen.empty());
        EXPECT_FALSE(flag.get());
    }
}

TEST_F(DataManagerKeyTest, ReviewStatusIsLoggedAndNeverInReview)
{
    // adSetting is static and outlives the test, so it is copied here and put back at the end. The
    // checks between are EXPECTs, which don't return early, so a failed one does not skip the
    // restore.
    const engine::VariantMap saved = Plavio::adSetting;
    // A null status stands for a missing entry, which must be logged as -99. The other case logs
    // the number found, 2, and the answer is false in both.
    for (const auto& [status, line] : std::vector<std::pair<VariantValue, std::string>>{
             {VariantValue(), "release_status[-99]"}, {VariantValue(2), "release_status[2]"}}) {
        Plavio::adSetting.clear();
        if (!status.isNull())
            Plavio::adSetting["release_status"] = status;
        // A new capture for each case, so a line logged in the first round can't satisfy the
        // second.
        engine::LogCapture log;
        EXPECT_FALSE(data->isAppStatusInReview());
        EXPECT_TRUE(log.contains(line)) << line;
    }
    Plavio::adSetting = saved;
}

// Starting at INT_MAX - 1, the first step reaches 2147483647 and the second must leave it there.
// Adding one to the largest int without a check is undefined behaviour in C++.
TEST_F(DataManagerKeyTest, CountersStopAtTheLargestInt)
{
    int counters = 0;
    for (const KeyRow& row : keyTable()) {
        if (row.kind != Kind::Counter)
            continue;
        SCOPED_TRACE(row.key);
        ++counters;
        kv.setIntegerForKey(row.key, INT_MAX - 1);
        row.set(data, VariantValue());
        EXPECT_EQ(kv.getIntegerForKey(row.key, 0), INT_MAX);
        row.set(data, VariantValue());
        EXPECT_EQ(kv.getIntegerForKey(row.key, 0), INT_MAX);
    }
    // Guards the loop itself: if Counter rows were dropped or given another kind, the checks above
    // would pass without testing them.
    EXPECT_EQ(counters, 10);
}

// With the store's file held by another connection, every change that hands something over
// reports that it was not stored and leaves the stored value as it was.
TEST_F(DataManagerKeyTest, ChangesThatAreNotStoredReportFailure)
{
    // Written before the file is locked, so that changes to existing entries are tried as well as
    // changes that would create a key. Both appear in the snapshot that the store is compared with
    // later.
    kv.setIntegerForKey("simItemStamina", 4);
    kv.setIntegerForKey("simTotalAppLaunch", 2);
    const auto before = kv.entries();
    struct Change {
        const char* name;
        std::function<bool()> change;
    };
    // Covers counts, counters, flags, numbers, a float and strings, so that each kind of write has
    // to pass its failure on as false. The names are only for the failure message.
    const std::vector<Change> changes = {
        {"addItemStaminaAppear", [&] { return data->addItemStaminaAppear(3); }},
        {"useItemStaminaAppear", [&] { return data->useItemStaminaAppear(1); }},
        {"setItemStaminaAppear", [&] { return data->setItemStaminaAppear(9); }},
        {"setTotalAppLaunch", [&] { return data->setTotalAppLaunch(); }},
        {"setGrantDailyBonus", [&] { return data->setGrantDailyBonus(data->getDailyBonusDay()); }},
        {"setKeepItemStaminaUpAppear", [&] { return data->setKeepItemStaminaUpAppear(1); }},
        {"setItemAllOpenChoice", [&] { return data->setItemAllOpenChoice(); }},
        {"setItemCharaOpenChoice", [&] { return data->setItemCharaOpenChoice(4); }},
        {"setStaminaMax", [&] { return data->setStaminaMax(12); }},
        {"setNowStamina", [&] { return data->setNowStamina(8); }},
        {"setReceivedReservationPrivilege", [&] { return data->setReceivedReservationPrivilege(true); }},
        {"setQuestItemReceived", [&] { return data->setQuestItemReceived("APP_LAUNCH_3", true); }},
        {"setCharaQuestionPushTime", [&] { return data->setCharaQuestionPushTime(2, 3, 5); }},
        {"setCharaChoiceAnswerKey", [&] { return data->setCharaChoiceAnswerKey(2, 3, "AnswerGood"); }},
        {"setCharaParam", [&] { return data->setCharaParam(2, 5.0f); }},
        {"setUserName", [&] { return data->setUserName("x"); }},
    };
    enginetest::StoreFileLock lock(kv);
    // Without the lock the writes would go through and the loop below would prove nothing, so the
    // test stops here.
    ASSERT_TRUE(lock.held());
    for (const Change& c : changes)
        EXPECT_FALSE(c.change()) << c.name;
    // The lock is released before comparing and retrying. The refused changes must leave nothing
    // behind: the count is still 4, so adding 3 now gives 7, with no trace of the earlier add, use
    // or set.
    lock.release();
    EXPECT_EQ(kv.entries(), before);
    EXPECT_TRUE(data->addItemStaminaAppear(3));
    EXPECT_EQ(data->isItemStaminaAppear(), 7);
}

// A step reads the count, adds one and stores it. If two threads read the same number, one step
// would be lost, so 4 threads with 25 steps each reach exactly 100 only when the whole step is
// guarded.
TEST_F(DataManagerKeyTest, CountersFromManyThreadsLoseNoStep)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this] {
            for (int i = 0; i < 25; ++i)
                data->setTotalSNSPosting();
        });
    // Joined before the count is read, so that the steps are finished. A std::thread destroyed
    // while still joinable would also end the program.
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(data->getTotalSNSPosting(), 100);
}

} // namespace
