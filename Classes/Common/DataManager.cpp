/*
 * Reads and writes the player's saved state in one key-value store. Most accessors are generated
 * by the DM_ macros: the getter supplies a default for a key not yet written, and the setter
 * writes and then flushes through __stored. Keys for a character, question, quest or day are built
 * from patterns by key(). Counters and the stamina item stock are read, changed and written back
 * inside a batch. setPlayData and resetCharaData call the same setters inside a larger batch, to
 * start a new game or one character's route again.
 */
#include "Common/DataManager.h"

#include "Common/CommFunc.h"
#include "Common/SimFunc.h"
#include "PlatformBridges/GoogleAnalytics.h"
#include "PlatformBridges/Plavio.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <cstdarg>
#include <cstdio>

namespace common {

namespace {

std::string key(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats into a fixed buffer first and measures at the same time: vsnprintf returns the full
// length even when the text did not fit. Keys of up to 255 bytes take one pass, longer ones a
// second pass into a string of the right size, so a long quest key is not cut and cannot collide
// with another that starts alike.
std::string key(const char* format, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0)
        return {};
    if (static_cast<std::size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(n));
    // One byte more than the length holds the terminator vsnprintf writes: 300 characters need
    // 301, and the resize below drops the extra one.
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    // The first pass used the argument list up, so it has to be started anew.
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

// Gives the formatter and the store a valid string for a null pointer; "%s" with null is
// undefined.
const char* text(const char* s)
{
    return s ? s : "";
}

} // namespace

DataManager* DataManager::getInstance()
{
    // The initialiser runs once, on the first call, and C++ makes other threads wait for it.
    // init() is complete before the pointer is handed out, and the object is not deleted here, so
    // callers may keep the pointer.
    static DataManager* const instance = [] {
        auto* manager = new DataManager();
        manager->init();
        return manager;
    }();
    return instance;
}

DataManager::DataManager() : _store(&engine::KeyValueStore::getInstance()) {}

DataManager::~DataManager() = default;

bool DataManager::init()
{
    _store = &engine::KeyValueStore::getInstance();
    return true;
}

// ---- Store access: every write is followed by a flush ----

#define DM_BOOL(getter, setter, k, def)                                                            \
    bool DataManager::getter() { return _store->getBoolForKey(k, def); }                           \
    bool DataManager::setter(bool flag) { return __stored(_store->setBoolForKey(k, flag)); }
// def is what a never-written key reads as, so changing it changes the value for players who have
// not stored one.
#define DM_INT(getter, setter, k, def)                                                             \
    int DataManager::getter() { return _store->getIntegerForKey(k, def); }                         \
    bool DataManager::setter(int value) { return __stored(_store->setIntegerForKey(k, value)); }
// The setter takes no value: it can only raise the flag, and a repeated call leaves it true.
#define DM_TRUE(getter, setter, k)                                                                 \
    bool DataManager::getter() { return _store->getBoolForKey(k, false); }                         \
    bool DataManager::setter() { return __stored(_store->setBoolForKey(k, true)); }
// Each call of the setter adds one; it does not take a total. getTotalSNSPosting, for example,
// goes from 4 to 5 with one setTotalSNSPosting().
#define DM_COUNTER(getter, setter, k)                                                              \
    int DataManager::getter() { return _store->getIntegerForKey(k, 0); }                           \
    bool DataManager::setter() { return __addCounter(k); }
// The character number becomes part of the key: "simOpenChara%02d" with 3 is "simOpenChara03". The
// pattern is the name under which saved values are found, so under a changed pattern they read as
// never written.
#define DM_CHARA_BOOL(getter, setter, pattern)                                                     \
    bool DataManager::getter(int c) { return _store->getBoolForKey(key(pattern, c), false); }      \
    bool DataManager::setter(int c, bool flag) { return __stored(_store->setBoolForKey(key(pattern, c), flag)); }
// The default is given per pattern: the question number starts at 1, the other values at 0.
#define DM_CHARA_INT(getter, setter, pattern, def)                                                 \
    int DataManager::getter(int c) { return _store->getIntegerForKey(key(pattern, c), def); }      \
    bool DataManager::setter(int c, int value)                                                     \
    {                                                                                              \
        return __stored(_store->setIntegerForKey(key(pattern, c), value));                         \
    }
#define DM_CHARA_FLOAT(getter, setter, pattern)                                                    \
    float DataManager::getter(int c) { return _store->getFloatForKey(key(pattern, c), 0.0f); }     \
    bool DataManager::setter(int c, float value)                                                   \
    {                                                                                              \
        return __stored(_store->setFloatForKey(key(pattern, c), value));                           \
    }
// Two numbers go into the key, character first, question second: 2 and 11 give
// "simChara02QuestionNo11ReadTime" for the push time. Swapped arguments would address another
// pair's value.
#define DM_CQ_INT(getter, setter, pattern)                                                         \
    int DataManager::getter(int c, int q) { return _store->getIntegerForKey(key(pattern, c, q), 0); } \
    bool DataManager::setter(int c, int q, int value)                                              \
    {                                                                                              \
        return __stored(_store->setIntegerForKey(key(pattern, c, q), value));                      \
    }
#define DM_CQ_STRING(getter, setter, pattern)                                                      \
    std::string DataManager::getter(int c, int q) { return _store->getStringForKey(key(pattern, c, q), ""); } \
    bool DataManager::setter(int c, int q, const std::string& value)                               \
    {                                                                                              \
        return __stored(_store->setStringForKey(key(pattern, c, q), value));                       \
    }
// With `rewarded`, a true flag first sends the quest-reward analytics event.
#define DM_QUEST_BOOL(getter, setter, pattern, rewarded)                                           \
    bool DataManager::getter(const char* questKey)                                                 \
    {                                                                                              \
        return _store->getBoolForKey(key(pattern, text(questKey)), false);                         \
    }                                                                                              \
    bool DataManager::setter(const char* questKey, bool flag)                                      \
    {                                                                                              \
        if ((rewarded) && flag)                                                                    \
            Ext::GoogleAnalytics::trackEvent("Quest", "QuestPresentReceived", text(questKey), 0);  \
        return __stored(_store->setBoolForKey(key(pattern, text(questKey)), flag));                \
    }
#define DM_CHARA_TRUE(getter, setter, pattern)                                                     \
    bool DataManager::getter(int c) { return _store->getBoolForKey(key(pattern, c), false); }      \
    bool DataManager::setter(int c) { return __stored(_store->setBoolForKey(key(pattern, c), true)); }

// Player and application

DM_TRUE(getPlayFlag, setPlayFlag, "simNewGameFlag")
DM_TRUE(getTutorialFlag, setTutorialFlag, "simTutorialFlag")
DM_BOOL(isReviewed, setReviewed, "simRevue", false)
DM_INT(getBackgroundTime, setBackgroundTime, "simBackgroundTime", 0)
DM_INT(getLimeBatch, setLimeBatch, "simTalkbatch", 0)

std::string DataManager::getUserName()
{
    return _store->getStringForKey("simUserName", "");
}

bool DataManager::setUserName(const std::string& name)
{
    return __stored(_store->setStringForKey("simUserName", name));
}

float DataManager::getDeviceDefaultHeight()
{
    return _store->getFloatForKey("device_default_height", 1136.0f);
}

bool DataManager::setDeviceDefaultHeight(float height)
{
    return __stored(_store->setFloatForKey("device_default_height", height));
}

engine::VariantValue DataManager::getPlayingBgmPath()
{
    return engine::VariantValue(_store->getStringForKey("playing_bgm", "stop"));
}

bool DataManager::setPlayingBgmPath(const char* path)
{
    return __stored(_store->setStringForKey("playing_bgm", text(path)));
}

bool DataManager::isAdDeleted()
{
    return _store->getBoolForKey("simItemAds", false);
}

// Settings

DM_INT(isBgmEnable, setBgmEnable, "simEnableBgm", 0)
DM_INT(isSeEnable, setSeEnable, "simEnableSe", 0)
DM_INT(isVoiceEnable, setVoiceEnable, "simEnableVoice", 0)
DM_BOOL(isEnableLimePush, setEnableLimePush, "simEnableLimePush", false)

// Stamina and items

DM_INT(getStaminaMax, setStaminaMax, "simStaminaMax", 8)
DM_INT(getNowStamina, setNowStamina, "simNowStamina", 0)
DM_INT(getStaminaRecoveryTime, setStaminaRecoveryTime, "simStaminaRecoveryTime", 0)
DM_INT(isKeepItemStaminaUpAppear, setKeepItemStaminaUpAppear, "simItemStaminaUP", 0)
DM_INT(isItemStaminaUpAppear, setItemStaminaUpAppear, "simItemUseStaminaUP", 0)
DM_TRUE(isItemAllOpenChoice, setItemAllOpenChoice, "simItemAllOpenChoice")
DM_TRUE(isItemUseAllOpenChoice, setItemUseAllOpenChoice, "simItemUseAllOpenChoice")

int DataManager::isItemStaminaAppear()
{
    return _store->getIntegerForKey("simItemStamina", 0);
}

// Writes the count as given; the floor of 0 belongs to setItemStaminaAppear.
bool DataManager::__setItemStamina(int count)
{
    return __stored(_store->setIntegerForKey("simItemStamina", count));
}

bool DataManager::setItemStaminaAppear(int count)
{
    return __setItemStamina(count < 0 ? 0 : count);
}

bool DataManager::addItemStaminaAppear(int count)
{
    // The batch is opened before the read, so that reading, adding and writing all fall inside it,
    // and the commit's result is what the caller gets. The sum stops at the int limits.
    engine::KeyValueStore::Batch batch(*_store);
    __setItemStamina(CommFunc::addClamped(isItemStaminaAppear(), count));
    return batch.commit();
}

bool DataManager::useItemStaminaAppear(int count)
{
    engine::KeyValueStore::Batch batch(*_store);
    // The count is widened before it is negated, because the lowest int has no positive int
    // counterpart. A stock of 5 with 2 used becomes 3.
    __setItemStamina(CommFunc::addClamped(isItemStaminaAppear(), -static_cast<long long>(count)));
    return batch.commit();
}

DM_CHARA_TRUE(isItemCharaOpenChoice, setItemCharaOpenChoice, "simItemCharaOpenChoice%02d")
DM_CHARA_TRUE(isItemUseCharaOpenChoice, setItemUseCharaOpenChoice, "simItemUseCharaOpenChoice%02d")

// Per character

DM_CHARA_BOOL(getOpenChara, setOpenChara, "simOpenChara%02d")
DM_CHARA_FLOAT(getCharaParam, setCharaParam, "simChara%02dParam")
DM_CHARA_FLOAT(getCharaMaxParam, setCharaMaxParam, "simChara%02dMaxParam")
DM_CHARA_INT(getCharaQuestionNo, setCharaQuestionNo, "simChara%02dQuestionNo", 1)
DM_CHARA_INT(getCharaChoiceBrowse, setCharaChoiceBrowse, " simUserChara%02dQuestionBrowse", 0)
DM_CHARA_INT(getCharaQuestionPushRead, setCharaQuestionPushRead, "simChara%02dQuestionPushRead", 0)
DM_CHARA_INT(getCharaQuestionPushReadTime, setCharaQuestionPushReadTime, "simChara%02dQuestionPushReadTime", 0)
DM_CHARA_BOOL(getBadEnd01Clear, setBadEnd01Clear, "simChara%02dBadEnd01Clear")
DM_CHARA_BOOL(getBadEnd02Clear, setBadEnd02Clear, "simChara%02dBadEnd02Clear")
DM_CHARA_BOOL(getHappyEndClear, setHappyEndClear, "simChara%02dHappyEndClear")
DM_CHARA_BOOL(getBadEnd01FirstClear, setBadEnd01FirstClear, "simChara%02dBadEnd01FirstClear")
DM_CHARA_BOOL(getBadEnd02FirstClear, setBadEnd02FirstClear, "simChara%02dBadEnd02FirstClear")
DM_CHARA_BOOL(getHappyEndFirstClear, setHappyEndFirstClear, "simChara%02dHappyEndFirstClear")
DM_CHARA_BOOL(getAfterStoryFirstClear, setAfterStoryFirstClear, "simChara%02dAfterStoryClear")
DM_INT(getMyFavorite, setMyFavorite, "simCharaMyFavorite", 1)
DM_CHARA_INT(getCharaTapCount, setCharaTapCount, "simChara%02dTapCount", 0)
DM_CHARA_BOOL(getFirstOpenTalkDetailChara, setFirstOpenTalkDetailChara, "simFirstOpenTalkDetailChara%02d")

// Per character and question

DM_CQ_INT(getCharaQuestionPushTime, setCharaQuestionPushTime, "simChara%02dQuestionNo%02dReadTime")
DM_CQ_STRING(getCharaChoiceAnswerKey, setCharaChoiceAnswerKey, "simUserChoiceChara%02dQuestionNo%02d")
DM_CQ_INT(getUserChoiceTimeCharaQuestionNo, setUserChoiceTimeCharaQuestionNo,
          "simUserChoiceTimeChara%02dQuestionNo%02d")
DM_CQ_STRING(getLimeAggregateText, setLimeAggregateText, "simAggregateText_%02d_%02d")
DM_CQ_STRING(getLimeAggregateTime, setLimeAggregateTime, "simAggregateTime_%02d_%02d")
DM_CQ_INT(getLimeAggregateNum, setLimeAggregateNum, "simAggregateNum_%02d_%02d")
DM_CQ_STRING(getLimeAggregateTextDef, setLimeAggregateTextDef, "simAggregateTextDef_%02d_%02d")
DM_CQ_INT(getLimeAggregateNumDef, setLimeAggregateNumDef, "simAggregateNumDef_%02d_%02d")

bool DataManager::getLimeAggregateFlag(int c, int q)
{
    // Unlike the other flags, this one reads true until something is stored for the pair.
    return _store->getBoolForKey(key("simAggregateFlag_%02d_%02d", c, q), true);
}

bool DataManager::setLimeAggregateFlag(int c, int q, bool flag)
{
    return __stored(_store->setBoolForKey(key("simAggregateFlag_%02d_%02d", c, q), flag));
}

// Quests, daily and one-off marks, help pages

DM_QUEST_BOOL(getBatchList, setBatchList, "sim_batch_%s", false)
DM_QUEST_BOOL(isQuestItemReceived, setQuestItemReceived, "sim_quest_item_received_%s", true)
DM_QUEST_BOOL(getQuestReceivedItem, setQuestReceivedItem, "simQuestReceivedItem_%s", true)
DM_BOOL(receivedReservationPrivilege, setReceivedReservationPrivilege, "simReservation", false)
DM_CHARA_BOOL(getHelpFirstViewList, setHelpFirstViewList, "simHelpFirstViewList%02d")

std::string DataManager::getDailyBonusDay()
{
    // The parts are not padded, so month 3 and day 7 come out as "3-7". The text becomes part of
    // the bonus key, where "03-07" would name a different one.
    return CommFunc::getNowTimeYMD("%d-%d-%d").asString();
}

bool DataManager::isGrantDailyBonus(const std::string& day)
{
    return _store->getBoolForKey(key("simDailyBonus_%s", day.c_str()), false);
}

bool DataManager::setGrantDailyBonus(const std::string& day, bool flag)
{
    return __stored(_store->setBoolForKey(key("simDailyBonus_%s", day.c_str()), flag));
}

// Counters

bool DataManager::__addCounter(const std::string& counterKey)
{
    engine::KeyValueStore::Batch batch(*_store);
    // A counter not yet written starts from 0, and one at 2147483647 stays there instead of
    // turning negative.
    _store->setIntegerForKey(counterKey, CommFunc::addClamped(_store->getIntegerForKey(counterKey, 0), 1));
    return batch.commit();
}

bool DataManager::__stored(bool stored)
{
    // The write is this function's argument, so it has run before the flush. The result handed
    // back is the write's; the flush does not change it.
    _store->flush();
    return stored;
}

DM_COUNTER(getTotalEndingClear, setTotalEndingClear, "simTotalEndingClear")
DM_COUNTER(getTotalHappyEndClear, setTotalHappyEndClear, "simTotalHappyEndClear")
DM_COUNTER(getTotalQuestClear, setTotalQuestClear, "simTotalQuestClear")
DM_COUNTER(getTotalOpenChara, setTotalOpenChara, "simTotalOpenChara")
DM_COUNTER(getTotalAppLaunch, setTotalAppLaunch, "simTotalAppLaunch")
DM_COUNTER(getTotalUseStamina, setTotalUseStamina, "simTotalUseStamina")
DM_COUNTER(getTotalUseStaminaMaxUp, setTotalUseStaminaMaxUp, "simTotalUseStaminaMaxUp")
DM_COUNTER(getTotalRestartGame, setTotalRestartGame, "simTotalRestartGame")
DM_COUNTER(getTotalViewBadEnd, setTotalViewBadEnd, "simTotalViewBadEnd")
DM_COUNTER(getTotalSNSPosting, setTotalSNSPosting, "simSNSPosting")

// Not called by the game

DM_INT(getPointCount, setPoint, "simUserPointCount", 0)
DM_INT(getUseStaminaLastTime, setUseStaminaLastTime, "simUseStaminaLastTime", 0)
DM_BOOL(getEnding, setEnding, "simEnding", false)

bool DataManager::isAppStatusInReview()
{
    // The release status goes to the log only; the answer is false whatever it is.
    engine::log("DataManager::isAppStatusInReview release_status[%d]", Plavio::getReleaseStatus());
    return false;
}

// ---- New game and route reset ----

void DataManager::__resetCharaData(int c, int now)
{
    // Puts one character's route back to its first question. Marks that outlive a route, such as
    // the first-clear flags, the tap count and the parameter maximum, are not touched.
    setBadEnd01Clear(c, false);
    setBadEnd02Clear(c, false);
    setHappyEndClear(c, false);
    setCharaParam(c, 0.0f);
    setCharaQuestionNo(c, 1);
    setCharaChoiceBrowse(c, 0);
    setCharaQuestionPushRead(c, 0);
    setCharaQuestionPushReadTime(c, 0);
    // Question 1 gets the present as its push time; its answer and choice time are reset below.
    // The keys of later questions are not rewritten here.
    setCharaQuestionPushTime(c, 1, now);
    setCharaChoiceAnswerKey(c, 1, "");
    setUserChoiceTimeCharaQuestionNo(c, 1, 0);
}

bool DataManager::resetCharaData(int relationTag)
{
    // Opened before the first write so that all the setters of the reset run inside it. Their own
    // results are ignored; the commit's is returned.
    engine::KeyValueStore::Batch batch(*_store);
    __resetCharaData(relationTag, static_cast<int>(CommFunc::getNowTime()));
    return batch.commit();
}

bool DataManager::setPlayData()
{
    engine::KeyValueStore::Batch batch(*_store);
    const int now = static_cast<int>(CommFunc::getNowTime());

    // Page 4 is not in the list and keeps its mark.
    for (int page : {1, 2, 3, 5, 6})
        setHelpFirstViewList(page, false);

    const engine::VariantMap characters = SimFunc::getCharacterList();
    const engine::VariantMap gameText = SimFunc::getGameText();

    // The unlock counter is written as the number of characters opened so far rather than
    // added to, so that a new game made twice still leaves 3.
    for (int c = 1; c <= 3; ++c) {
        setOpenChara(c, true);
        // This goes to the store directly because setTotalOpenChara() would add one; without
        // __stored it needs its own flush.
        _store->setIntegerForKey("simTotalOpenChara", c);
        _store->flush();
        // Characters 1 to 3 are reset here even if the table below lacks them; for those it lists,
        // the second reset writes the same values again.
        __resetCharaData(c, now);
    }

    for (const auto& [relationKey, chara] : characters) {
        // The table is keyed by text, so "4" has to become 4 before it can build store keys.
        // Results of 0 or below are logged and skipped, so no key is written for them.
        const int c = engine::VariantValue(relationKey).asInt();
        if (c <= 0) {
            engine::log("DataManager::setPlayData: character key \"%s\" is no relation id", relationKey.c_str());
            continue;
        }
        setBadEnd01FirstClear(c, false);
        setBadEnd02FirstClear(c, false);
        setHappyEndFirstClear(c, false);

        const engine::VariantMap scenario = SimFunc::getRelationGameList(gameText, c);
        const engine::VariantMap questions = SimFunc::getLimeTextList(scenario);
        __resetCharaData(c, now);

        for (const auto& [questionKey, questionValue] : questions) {
            const int q = engine::VariantValue(questionKey).asInt();
            const engine::VariantMap& question = questionValue.asVariantMap();
            std::string preview;
            int count = 0;
            // The order matters: preview is overwritten by each line, so it ends as the last line
            // of the second run if there is one, while count covers both. Two lines and then three
            // lines give a count of 5 and the third line of the second run.
            for (const char* run : {"QuestionFirstText", "QuestionSecondText"}) {
                if (!CommFunc::mapKeyExists(question, run))
                    continue;
                for (const engine::VariantValue& line : question.at(run).asVariantVector()) {
                    preview = line.asString();
                    ++count;
                }
            }
            // With no line, or an empty last one, a text made from the character's name stands for
            // a photo message and counts as one more. A question without lines thus gets a count
            // of 1.
            if (preview.empty()) {
                preview = SimFunc::getCharaName(chara.asVariantMap()) + "发来了照片。";
                ++count;
            }
            // Only the default text and count are written; the current ones, read by
            // getLimeAggregateText and getLimeAggregateNum, have keys of their own and stay.
            setLimeAggregateTextDef(c, q, preview);
            setLimeAggregateNumDef(c, q, count);
        }
    }
    return batch.commit();
}

} // namespace common
