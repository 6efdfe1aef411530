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
// done. The store reports no failures: a read that fails gives the default.
class DataManager : public engine::Ref {
public:
    static DataManager* getInstance();
    // Takes the store handle again; always true.
    bool init();

    // ---- New game and route reset ----

    // The data of a new game: help pages, characters 1 to 3 unlocked, every character's route
    // at its start, first-clear flags off, and each question's default talk-list preview from
    // the game tables. One transaction. Repeating it (a first start cut off before the new-game
    // flag was stored) leaves the same values, "simTotalOpenChara" included.
    void setPlayData();
    // Puts one character's route back to question 1, due now and unanswered, keeping what was
    // won on it (best affection, first clears, items, counters). One transaction.
    void resetCharaData(int relationTag);

    // ---- Player and application ----

    bool getPlayFlag();
    void setPlayFlag();
    bool getTutorialFlag();
    void setTutorialFlag();
    std::string getUserName();
    void setUserName(const std::string& name);
    bool isReviewed();
    void setReviewed(bool flag);
    int getBackgroundTime();
    void setBackgroundTime(int unixTime);
    float getDeviceDefaultHeight();
    void setDeviceDefaultHeight(float height);
    // The music now playing (a string), "stop" when none.
    engine::VariantValue getPlayingBgmPath();
    void setPlayingBgmPath(const char* path);
    int getLimeBatch();
    void setLimeBatch(int count);
    bool isAdDeleted();

    // ---- Settings ----

    int isBgmEnable();
    void setBgmEnable(int level);
    int isSeEnable();
    void setSeEnable(int level);
    int isVoiceEnable();
    void setVoiceEnable(int level);
    bool isEnableLimePush();
    void setEnableLimePush(bool flag);

    // ---- Stamina and items ----

    int getStaminaMax();
    void setStaminaMax(int max);
    int getNowStamina();
    void setNowStamina(int stamina);
    int getStaminaRecoveryTime();
    void setStaminaRecoveryTime(int unixTime);
    // Stamina items held. set stores a negative count as 0; use has no floor.
    int isItemStaminaAppear();
    void setItemStaminaAppear(int count);
    void addItemStaminaAppear(int count);
    void useItemStaminaAppear(int count);
    // Stamina-max-up items held, and used.
    int isKeepItemStaminaUpAppear();
    void setKeepItemStaminaUpAppear(int count);
    int isItemStaminaUpAppear();
    void setItemStaminaUpAppear(int count);
    bool isItemAllOpenChoice();
    void setItemAllOpenChoice();
    bool isItemUseAllOpenChoice();
    void setItemUseAllOpenChoice();
    bool isItemCharaOpenChoice(int relationTag);
    void setItemCharaOpenChoice(int relationTag);
    bool isItemUseCharaOpenChoice(int relationTag);
    void setItemUseCharaOpenChoice(int relationTag);

    // ---- Per character ----

    bool getOpenChara(int relationTag);
    void setOpenChara(int relationTag, bool flag);
    float getCharaParam(int relationTag);
    void setCharaParam(int relationTag, float param);
    float getCharaMaxParam(int relationTag);
    void setCharaMaxParam(int relationTag, float param);
    int getCharaQuestionNo(int relationTag);
    void setCharaQuestionNo(int relationTag, int questionNo);
    // The question the player has seen on the conversation screen.
    int getCharaChoiceBrowse(int relationTag);
    void setCharaChoiceBrowse(int relationTag, int questionNo);
    // The question whose answer the character has read (0 none), and when it reads it.
    int getCharaQuestionPushRead(int relationTag);
    void setCharaQuestionPushRead(int relationTag, int questionNo);
    int getCharaQuestionPushReadTime(int relationTag);
    void setCharaQuestionPushReadTime(int relationTag, int unixTime);
    bool getBadEnd01Clear(int relationTag);
    void setBadEnd01Clear(int relationTag, bool flag);
    bool getBadEnd02Clear(int relationTag);
    void setBadEnd02Clear(int relationTag, bool flag);
    bool getHappyEndClear(int relationTag);
    void setHappyEndClear(int relationTag, bool flag);
    bool getBadEnd01FirstClear(int relationTag);
    void setBadEnd01FirstClear(int relationTag, bool flag);
    bool getBadEnd02FirstClear(int relationTag);
    void setBadEnd02FirstClear(int relationTag, bool flag);
    bool getHappyEndFirstClear(int relationTag);
    void setHappyEndFirstClear(int relationTag, bool flag);
    bool getAfterStoryFirstClear(int relationTag);
    void setAfterStoryFirstClear(int relationTag, bool flag);
    int getMyFavorite();
    void setMyFavorite(int relationTag);
    int getCharaTapCount(int relationTag);
    void setCharaTapCount(int relationTag, int count);
    bool getFirstOpenTalkDetailChara(int relationTag);
    void setFirstOpenTalkDetailChara(int relationTag, bool flag);

    // ---- Per character and question ----

    // When the character's message for the question arrives.
    int getCharaQuestionPushTime(int relationTag, int questionNo);
    void setCharaQuestionPushTime(int relationTag, int questionNo, int unixTime);
    // "AnswerBad", "AnswerGood" or "AnswerExcellent"; empty when not answered.
    std::string getCharaChoiceAnswerKey(int relationTag, int questionNo);
    void setCharaChoiceAnswerKey(int relationTag, int questionNo, const std::string& answerKey);
    // When the player answered; 0 when not answered.
    int getUserChoiceTimeCharaQuestionNo(int relationTag, int questionNo);
    void setUserChoiceTimeCharaQuestionNo(int relationTag, int questionNo, int unixTime);
    // Whether the question's messages still count as unread (true when never written).
    bool getLimeAggregateFlag(int relationTag, int questionNo);
    void setLimeAggregateFlag(int relationTag, int questionNo, bool flag);
    std::string getLimeAggregateText(int relationTag, int questionNo);
    void setLimeAggregateText(int relationTag, int questionNo, const std::string& text);
    // "%02d:%02d" (hours, minutes).
    std::string getLimeAggregateTime(int relationTag, int questionNo);
    void setLimeAggregateTime(int relationTag, int questionNo, const std::string& text);
    int getLimeAggregateNum(int relationTag, int questionNo);
    void setLimeAggregateNum(int relationTag, int questionNo, int count);
    std::string getLimeAggregateTextDef(int relationTag, int questionNo);
    void setLimeAggregateTextDef(int relationTag, int questionNo, const std::string& text);
    int getLimeAggregateNumDef(int relationTag, int questionNo);
    void setLimeAggregateNumDef(int relationTag, int questionNo, int count);

    // ---- Quests, daily and one-off marks, help pages ----

    // questKey is a quest's condition and count joined by "_" (common::SimFunc::getQuestKey).
    bool isQuestItemReceived(const char* questKey);
    // With flag true, first sends the analytics event ("Quest", "QuestPresentReceived", key).
    void setQuestItemReceived(const char* questKey, bool flag);
    bool getBatchList(const char* questKey);
    void setBatchList(const char* questKey, bool flag);
    // Today's key, from the local date of the engine clock.
    bool isGrantDailyBonus();
    void setGrantDailyBonus(bool flag);
    bool receivedReservationPrivilege();
    void setReceivedReservationPrivilege(bool flag);
    bool getHelpFirstViewList(int page);
    void setHelpFirstViewList(int page, bool flag);

    // ---- Counters: the setter adds 1 ----

    int getTotalEndingClear();
    void setTotalEndingClear();
    int getTotalHappyEndClear();
    void setTotalHappyEndClear();
    int getTotalQuestClear();
    void setTotalQuestClear();
    int getTotalOpenChara();
    void setTotalOpenChara();
    int getTotalAppLaunch();
    void setTotalAppLaunch();
    int getTotalUseStamina();
    void setTotalUseStamina();
    int getTotalUseStaminaMaxUp();
    void setTotalUseStaminaMaxUp();
    int getTotalRestartGame();
    void setTotalRestartGame();
    int getTotalViewBadEnd();
    void setTotalViewBadEnd();
    int getTotalSNSPosting();
    void setTotalSNSPosting();

    // ---- Pictures by URL (main thread) ----

    // The frame named url in the sprite-frame cache (not retained for the caller). When it is
    // not there yet: null, and for a url that is not empty and has no ".gif" a download starts
    // whose picture (PNG or JPEG) is cached under the url as texture and frame when it arrives on the
    // main thread. Every call while the frame is missing sends another request.
    engine::SpriteFrame* getUrlSprite(const std::string& url);

    // ---- Kept for the interface; the game does not call them ----

    int getPointCount();
    void setPoint(int count);
    int getUseStaminaLastTime();
    void setUseStaminaLastTime(int unixTime);
    bool getEnding();
    void setEnding(bool flag);
    bool getQuestReceivedItem(const char* questKey);
    // With flag true, first sends the same analytics event as setQuestItemReceived.
    void setQuestReceivedItem(const char* questKey, bool flag);
    // Logs the release status of the ad configuration (Plavio); always false.
    bool isAppStatusInReview();

protected:
    DataManager();
    ~DataManager() override;

private:
    void __resetCharaData(int relationTag, int now);
    void __addCounter(const std::string& key);
    void __setItemStamina(int count);

    engine::KeyValueStore* _store = nullptr;
};

} // namespace common
