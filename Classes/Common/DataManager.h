#pragma once

#include "engine/base/Ref.h"
#include "engine/base/VariantValue.h"

#include <string>

namespace engine {
class KeyValueStore;
class SpriteFrame;
}

namespace common {

// The game's progress and settings: one getter and one setter per stored key of the engine's
// key-value store. Nothing is cached; a key never written reads as its default; every setter
// has written its value durably when it returns.
//
// Numbers: relationTag is a character's relation id (1 to 8), questionNo a 1-based question
// number, page a help page; they print as at least two digits in the keys. Times are whole
// Unix seconds. Volume levels are 0 to 4.
//
// One instance, made by the first getInstance and never destroyed. Every accessor may run on
// any thread (the store serialises them); a counter's read-add-write, an item count's change
// and the two many-key operations are each one transaction, so no other thread sees them half
// done. A read that fails gives the default. Every setter returns true when its value is
// stored and false, with a log line, when it is not (the store's file locked or unwritable):
// callers that hand something over for a write check it. Inside an outer
// engine::KeyValueStore::Batch, true means "nothing has failed so far"; that Batch's commit
// decides.
class DataManager : public engine::Ref {
public:
    static DataManager* getInstance();
    // Takes the store handle again; always true.
    bool init();

    // ---- New game and route reset ----

    // The data of a new game: help pages, characters 1 to 3 unlocked, every character's route
    // at its start, first-clear flags off, and each question's default talk-list preview from
    // the game tables. One transaction: true when all of it is stored, false when none of it
    // is (then the new-game flag must stay unset, so the next start makes it again). Repeating
    // it (a first start cut off before the new-game flag was stored) leaves the same values,
    // "simTotalOpenChara" included.
    bool setPlayData();
    // Puts one character's route back to question 1, due now and unanswered, keeping what was
    // won on it (best affection, first clears, items, counters). One transaction: true when
    // stored, false when nothing of it is.
    bool resetCharaData(int relationTag);

    // ---- Player and application ----

    bool getPlayFlag();
    bool setPlayFlag();
    bool getTutorialFlag();
    bool setTutorialFlag();
    std::string getUserName();
    bool setUserName(const std::string& name);
    bool isReviewed();
    bool setReviewed(bool flag);
    int getBackgroundTime();
    bool setBackgroundTime(int unixTime);
    float getDeviceDefaultHeight();
    bool setDeviceDefaultHeight(float height);
    // The music now playing (a string), "stop" when none.
    engine::VariantValue getPlayingBgmPath();
    bool setPlayingBgmPath(const char* path);
    int getLimeBatch();
    bool setLimeBatch(int count);
    bool isAdDeleted();

    // ---- Settings ----

    int isBgmEnable();
    bool setBgmEnable(int level);
    int isSeEnable();
    bool setSeEnable(int level);
    int isVoiceEnable();
    bool setVoiceEnable(int level);
    bool isEnableLimePush();
    bool setEnableLimePush(bool flag);

    // ---- Stamina and items ----

    int getStaminaMax();
    bool setStaminaMax(int max);
    int getNowStamina();
    bool setNowStamina(int stamina);
    int getStaminaRecoveryTime();
    bool setStaminaRecoveryTime(int unixTime);
    // Stamina items held. set stores a negative count as 0; use has no floor. add and use
    // stop at the int limits rather than wrap, and are false (the count unchanged) when not
    // stored.
    int isItemStaminaAppear();
    bool setItemStaminaAppear(int count);
    bool addItemStaminaAppear(int count);
    bool useItemStaminaAppear(int count);
    // Stamina-max-up items held, and used.
    int isKeepItemStaminaUpAppear();
    bool setKeepItemStaminaUpAppear(int count);
    int isItemStaminaUpAppear();
    bool setItemStaminaUpAppear(int count);
    bool isItemAllOpenChoice();
    bool setItemAllOpenChoice();
    bool isItemUseAllOpenChoice();
    bool setItemUseAllOpenChoice();
    bool isItemCharaOpenChoice(int relationTag);
    bool setItemCharaOpenChoice(int relationTag);
    bool isItemUseCharaOpenChoice(int relationTag);
    bool setItemUseCharaOpenChoice(int relationTag);

    // ---- Per character ----

    bool getOpenChara(int relationTag);
    bool setOpenChara(int relationTag, bool flag);
    float getCharaParam(int relationTag);
    bool setCharaParam(int relationTag, float param);
    float getCharaMaxParam(int relationTag);
    bool setCharaMaxParam(int relationTag, float param);
    int getCharaQuestionNo(int relationTag);
    bool setCharaQuestionNo(int relationTag, int questionNo);
    // The question the player has seen on the conversation screen.
    int getCharaChoiceBrowse(int relationTag);
    bool setCharaChoiceBrowse(int relationTag, int questionNo);
    // The question whose answer the character has read (0 none), and when it reads it.
    int getCharaQuestionPushRead(int relationTag);
    bool setCharaQuestionPushRead(int relationTag, int questionNo);
    int getCharaQuestionPushReadTime(int relationTag);
    bool setCharaQuestionPushReadTime(int relationTag, int unixTime);
    bool getBadEnd01Clear(int relationTag);
    bool setBadEnd01Clear(int relationTag, bool flag);
    bool getBadEnd02Clear(int relationTag);
    bool setBadEnd02Clear(int relationTag, bool flag);
    bool getHappyEndClear(int relationTag);
    bool setHappyEndClear(int relationTag, bool flag);
    bool getBadEnd01FirstClear(int relationTag);
    bool setBadEnd01FirstClear(int relationTag, bool flag);
    bool getBadEnd02FirstClear(int relationTag);
    bool setBadEnd02FirstClear(int relationTag, bool flag);
    bool getHappyEndFirstClear(int relationTag);
    bool setHappyEndFirstClear(int relationTag, bool flag);
    bool getAfterStoryFirstClear(int relationTag);
    bool setAfterStoryFirstClear(int relationTag, bool flag);
    int getMyFavorite();
    bool setMyFavorite(int relationTag);
    int getCharaTapCount(int relationTag);
    bool setCharaTapCount(int relationTag, int count);
    bool getFirstOpenTalkDetailChara(int relationTag);
    bool setFirstOpenTalkDetailChara(int relationTag, bool flag);

    // ---- Per character and question ----

    // When the character's message for the question arrives.
    int getCharaQuestionPushTime(int relationTag, int questionNo);
    bool setCharaQuestionPushTime(int relationTag, int questionNo, int unixTime);
    // "AnswerBad", "AnswerGood" or "AnswerExcellent"; empty when not answered.
    std::string getCharaChoiceAnswerKey(int relationTag, int questionNo);
    bool setCharaChoiceAnswerKey(int relationTag, int questionNo, const std::string& answerKey);
    // When the player answered; 0 when not answered.
    int getUserChoiceTimeCharaQuestionNo(int relationTag, int questionNo);
    bool setUserChoiceTimeCharaQuestionNo(int relationTag, int questionNo, int unixTime);
    // Whether the question's messages still count as unread (true when never written).
    bool getLimeAggregateFlag(int relationTag, int questionNo);
    bool setLimeAggregateFlag(int relationTag, int questionNo, bool flag);
    std::string getLimeAggregateText(int relationTag, int questionNo);
    bool setLimeAggregateText(int relationTag, int questionNo, const std::string& text);
    // "%02d:%02d" (hours, minutes).
    std::string getLimeAggregateTime(int relationTag, int questionNo);
    bool setLimeAggregateTime(int relationTag, int questionNo, const std::string& text);
    int getLimeAggregateNum(int relationTag, int questionNo);
    bool setLimeAggregateNum(int relationTag, int questionNo, int count);
    std::string getLimeAggregateTextDef(int relationTag, int questionNo);
    bool setLimeAggregateTextDef(int relationTag, int questionNo, const std::string& text);
    int getLimeAggregateNumDef(int relationTag, int questionNo);
    bool setLimeAggregateNumDef(int relationTag, int questionNo, int count);

    // ---- Quests, daily and one-off marks, help pages ----

    // questKey is a quest's condition and count joined by "_" (common::SimFunc::getQuestKey).
    bool isQuestItemReceived(const char* questKey);
    // With flag true, first sends the analytics event ("Quest", "QuestPresentReceived", key).
    bool setQuestItemReceived(const char* questKey, bool flag);
    bool getBatchList(const char* questKey);
    bool setBatchList(const char* questKey, bool flag);
    // The daily bonus is checked and granted for one day, read once: take the day with
    // getDailyBonusDay when checking, keep it with the card, and store that same day at the
    // grant, so a card shown before local midnight and scratched after it marks the day it
    // was shown for and the new day's bonus is still to come.
    // Today's local date of the engine clock, "%d-%d-%d" (2024-3-7): one clock read.
    std::string getDailyBonusDay();
    // Whether the bonus of day (a getDailyBonusDay text) was granted.
    bool isGrantDailyBonus(const std::string& day);
    bool setGrantDailyBonus(const std::string& day, bool flag = true);
    bool receivedReservationPrivilege();
    bool setReceivedReservationPrivilege(bool flag);
    bool getHelpFirstViewList(int page);
    bool setHelpFirstViewList(int page, bool flag);

    // ---- Counters: the setter adds 1, stopping at the largest int; false when not stored ----

    int getTotalEndingClear();
    bool setTotalEndingClear();
    int getTotalHappyEndClear();
    bool setTotalHappyEndClear();
    int getTotalQuestClear();
    bool setTotalQuestClear();
    int getTotalOpenChara();
    bool setTotalOpenChara();
    int getTotalAppLaunch();
    bool setTotalAppLaunch();
    int getTotalUseStamina();
    bool setTotalUseStamina();
    int getTotalUseStaminaMaxUp();
    bool setTotalUseStaminaMaxUp();
    int getTotalRestartGame();
    bool setTotalRestartGame();
    int getTotalViewBadEnd();
    bool setTotalViewBadEnd();
    int getTotalSNSPosting();
    bool setTotalSNSPosting();

    // ---- Pictures by URL (main thread) ----

    // The frame named url in the sprite-frame cache (not retained for the caller). When it is
    // not there yet: null, and for a url that is not empty and has no ".gif" a download starts
    // whose picture (PNG or JPEG) is decoded on a worker and cached under the url as texture
    // and frame back on the main thread. Every call while the frame is missing sends another
    // request.
    engine::SpriteFrame* getUrlSprite(const std::string& url);

    // ---- Kept for the interface; the game does not call them ----

    int getPointCount();
    bool setPoint(int count);
    int getUseStaminaLastTime();
    bool setUseStaminaLastTime(int unixTime);
    bool getEnding();
    bool setEnding(bool flag);
    bool getQuestReceivedItem(const char* questKey);
    // With flag true, first sends the same analytics event as setQuestItemReceived.
    bool setQuestReceivedItem(const char* questKey, bool flag);
    // Logs the release status of the ad configuration (Plavio); always false.
    bool isAppStatusInReview();

protected:
    DataManager();
    ~DataManager() override;

private:
    void __resetCharaData(int relationTag, int now);
    bool __addCounter(const std::string& key);
    bool __setItemStamina(int count);
    // Flushes the store and hands back whether the write before it was stored.
    bool __stored(bool stored);

    engine::KeyValueStore* _store = nullptr;
};

} // namespace common
