#pragma once

#include "Common/CallBackHandler.h"
#include "Common/VoidCallBackHandler.h"
#include "Common/limeDateKey.h"
#include "Common/limeTimeActionKey.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/VariantValue.h"

#include <atomic>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class Node;
class Scheduler;
} // namespace engine

namespace common {

// The message schedule, the talk previews and unread badges, the screen now shown, the
// screens' callbacks, the native ad and the local notifications.
//
// One instance, made on the main thread by getInstance before any worker starts, never
// destroyed. Calls belong on the main thread unless a comment says otherwise. The worker
// threads it starts (one per job, engine::WorkerThreads) read the game tables, write stored
// values through common::DataManager, append to the read and push lists and update the talk
// badge; they hand screen work back through the main scheduler's run-on-main-thread queue.
//
// Guards: the read, push and redraw lists under one lock, held only while entries are picked,
// appended or removed, never while a handler runs; each character's compound schedule update
// (advance, read mark, rewind, stored times) under a second lock; the stored previews and
// every read-add-write of the talk badge under a third. Only the second is ever held while
// taking another. Times are whole Unix seconds from the engine clock. Handler targets are not
// retained: a screen empties its slots when it goes (resetCallBackTarget).
class GameManager : public engine::Ref {
public:
    static GameManager* getInstance();
    // Logs "GameManager::init", clears the open conversation and reads the native ad once.
    bool init();

    // ---- Message schedule ----

    // After the player answered question questionNo - 1 of relationTag: draws the read and
    // arrival delays of question questionNo (its "QuestionStatus" and "QuestionStandbyTime"),
    // stores both times, queues both entries and adds the character's preview count to the
    // talk badge, on one worker thread. Returns at once.
    void createLimeCharaDateInMessageThread(int relationTag, int questionNo, int questionStatus,
                                            int standbySeconds);
    // Appends an entry unless its list already holds one of the same character; an unknown
    // list does nothing. Any thread.
    void setActionList(limeTimeActionKey entry, limeTime list);
    // Advances the character to its next question when its current one is answered and seen.
    // Any thread.
    void setLimeCharaQuestionNo(int relationTag);
    // Rebuilds both lists from the stored times of every unlocked character that has not
    // reached an end; past times are applied at once. Any thread.
    void updateLimeDataInAllMessage();

    // Takes the main scheduler, starts the 5-second tick, rebuilds and stores the badge total.
    void startLoadingData();
    // Takes the main scheduler without starting the tick.
    void startSchedule();
    // Rebuilds and stores the badge total on a worker, then starts the tick on the main
    // thread when a scheduler is held.
    void startGameDataThread();
    // Starts (or keeps: scheduling twice changes nothing) the tick when a scheduler is held.
    void startScheduleUpdate();
    void stopScheduleUpdate();

    // Reply now: removes the character's queued entries and, when a reply was pending, makes
    // it arrive at once on a worker thread.
    void createNowLimeCharaDateThread(int relationTag);
    // Removes the character's entries from both lists and returns the question whose reply
    // was pending, 0 when none. With no push entry the read entry is removed all the same.
    int resetActionListGetQuestionNo(int relationTag);
    // Takes back the answer to questionNo: affection, answer, read mark and preview go back;
    // then the RecoveryChoice handler runs with the manager as argument.
    void clearLimeCharaDateInMessage(int relationTag, int questionNo);

    // Whether the current (or the given) question is answered, i.e. a reply is pending.
    bool getCharaNewLime(int relationTag);
    bool getCharaNewLime(int relationTag, int questionNo);
    // Marks the current question read.
    void setLimeCharaQuestionPushRead(int relationTag);
    // Copies of the lists; an unknown list gives an empty one. Any thread.
    std::vector<limeTimeActionKey> getALLActionList(limeTime list);
    // The first entry of the open conversation in the list, else an entry of zeros.
    limeTimeActionKey getActionList(limeTime list);
    void resetAllActionList();

    // ---- Talk previews and unread badges ----

    // The preview of questionNo worked out from the character's scenario dictionary.
    // Any thread.
    limeDateKey getCharaLimeDate(int relationTag, int questionNo, const engine::VariantMap& scenario);
    // Stores the preview of the current question and returns its share of the talk badge:
    // 0 when answered, already opened or open now. Any thread.
    int setCharaLimeDate(int relationTag);
    // setCharaLimeDate summed over the unlocked characters; the caller stores it. Any thread.
    int setOpenCharaLimeDate();
    // Opening a conversation: its current question stops counting and leaves the badge.
    void offLimeBatch(int relationTag);
    // Queues a row redraw (relationTag other than 0), then recounts.
    void setLimeDateListThread(int relationTag);
    // Recounts the character's badge share on a worker, then on the main thread calls the
    // messenger's footer and row handlers and drops the character's redraw entries.
    void setCharaLimeDateThread(int relationTag);
    void resetUpdateLimeDate();

    // ---- Screen tracking and callbacks ----

    // Records and logs the screen (1 home ... 8 settings) and starts the game music for
    // screens 1 to 8; once the prologue is done, entering home, the talk list, quests or
    // settings asks for the "inters_screen_movement" interstitial.
    void setNowViewType(int view);
    // Any thread.
    int getNowViewType() const;
    // The open conversation, 0 when none. Any thread; the getter logs the value.
    void setViewRelationId(int relationTag);
    int getViewRelationId() const;

    // Handler slots. Setting one replaces its pair; the three resets empty their group.
    void setCallBackReadChoice(const CallBackHandler& handler) { _handlerReadChoice = handler; }
    void setCallBackNewQuestion(const CallBackHandler& handler) { _handlerNewQuestion = handler; }
    void setCallBackRecoveryChoice(const CallBackHandler& handler) { _handlerRecoveryChoice = handler; }
    void setCallBackUpdateView(const CallBackHandler& handler) { _handlerUpdateView = handler; }
    void setCallBackFooterBatch(const VoidCallBackHandler& handler) { _handlerFooterBatch = handler; }
    void setCallBackViewAllReset(const VoidCallBackHandler& handler) { _handlerViewAllReset = handler; }
    void setCallBackNewCharaMessage(const CallBackHandler& handler) { _handlerNewCharaMessage = handler; }
    template <typename T>
    void setCallBackReadChoice(T* target, std::type_identity_t<void (T::*)(engine::Ref*)> function)
    {
        setCallBackReadChoice(CallBackHandler(target, function));
    }
    template <typename T>
    void setCallBackNewQuestion(T* target, std::type_identity_t<void (T::*)(engine::Ref*)> function)
    {
        setCallBackNewQuestion(CallBackHandler(target, function));
    }
    template <typename T>
    void setCallBackRecoveryChoice(T* target, std::type_identity_t<void (T::*)(engine::Ref*)> function)
    {
        setCallBackRecoveryChoice(CallBackHandler(target, function));
    }
    template <typename T>
    void setCallBackUpdateView(T* target, std::type_identity_t<void (T::*)(engine::Ref*)> function)
    {
        setCallBackUpdateView(CallBackHandler(target, function));
    }
    template <typename T>
    void setCallBackFooterBatch(T* target, std::type_identity_t<void (T::*)()> function)
    {
        setCallBackFooterBatch(VoidCallBackHandler(target, function));
    }
    template <typename T>
    void setCallBackViewAllReset(T* target, std::type_identity_t<void (T::*)()> function)
    {
        setCallBackViewAllReset(VoidCallBackHandler(target, function));
    }
    template <typename T>
    void setCallBackNewCharaMessage(T* target, std::type_identity_t<void (T::*)(engine::Ref*)> function)
    {
        setCallBackNewCharaMessage(CallBackHandler(target, function));
    }
    // ReadChoice, NewQuestion and RecoveryChoice.
    void resetCallBackLimeDetail();
    // UpdateView, FooterBatch and ViewAllReset.
    void resetCallBackLimeList();
    // NewCharaMessage.
    void resetCallBackHome();
    // Empties every slot whose target is `target`. A screen calls it when it leaves the
    // stage, so that no slot keeps pointing at a screen that is gone.
    void resetCallBackTarget(engine::Ref* target);

    // Calls the function at once on the calling thread (the flag is not used); then, on the
    // player's page, posts "SimMyPageUpdateViewUser".
    void changeGenderThread(const VoidCallBackHandler& handler, bool flag);
    template <typename T>
    void changeGenderThread(T* target, std::type_identity_t<void (T::*)()> function, bool flag)
    {
        changeGenderThread(VoidCallBackHandler(target, function), flag);
    }
    // Return to the foreground: asks the screen for the loading popup that the next tick
    // closes.
    void updateOpenCharaLimeDateThread();

    // ---- Native ad ----

    // Any thread.
    void setAndroidNativeAdsData(engine::VariantMap data);
    // The ad (a copy), or an empty map when there is none or it has no title (then it is
    // dropped); with `clear` the ad is dropped after the copy. Any thread.
    engine::VariantMap getNativeAdsData(bool clear);

    // ---- Local notifications ----

    // Going to the background: the daily reminder at the next 21:00 (id 100) and, with
    // messenger notifications on, each unlocked character's next message (id = relation id).
    void setLimeLocalNotification();
    // Back in the foreground: cancels the reminder and every unlocked character's notice.
    void stopLimeLocalNotification();

private:
    GameManager();
    ~GameManager() override;

    void __updateSchedule(float dt);
    void __updateReadTimeList();
    void __updatePushTimeList();
    void __updateLimeCharaDate(int relationTag, dataStatus status);
    void __updateData(dataStatus status, engine::Node* node);
    void __scheduleTick();
    bool __takeFirstDue(std::vector<limeTimeActionKey>& list, limeTimeActionKey& entry);
    void __limeCharaDateInMessage(int relationTag, int questionNo, int questionStatus, int standbySeconds);
    void __nowLimeCharaDate(int relationTag, int questionNo);
    void __gameData();
    void __updateViewAfterRecount(int relationTag);
    limeDateKey __previewOf(int relationTag, const engine::VariantMap& gameText);
    // Stores a preview; the badge lock must be held.
    int __storePreview(const limeDateKey& preview);
    // Talk badge += the character's stored preview count (when unlocked, if asked), atomically.
    void __addPreviewToBadge(int relationTag, bool onlyWhenOpen);
    void __storeBadge(int total);
    std::vector<int> __openCharacters();
    bool __isEnded(int relationTag);
    void __endWorker();

    engine::VariantMap _nativeAdsData;
    std::atomic<int> _viewRelationId{0};
    std::vector<limeTimeActionKey> _readTimeList;
    std::vector<limeTimeActionKey> _pushTimeList;
    std::vector<int> _updateViewTagList;
    bool _closeLoadingPending = false;
    CallBackHandler _handlerReadChoice;
    CallBackHandler _handlerNewQuestion;
    CallBackHandler _handlerRecoveryChoice;
    CallBackHandler _handlerUpdateView;
    VoidCallBackHandler _handlerFooterBatch;
    VoidCallBackHandler _handlerViewAllReset;
    CallBackHandler _handlerNewCharaMessage;
    engine::RefPtr<engine::Scheduler> _scheduler;

    std::mutex _listMutex;
    std::recursive_mutex _stateMutex;
    std::mutex _badgeMutex;
    std::mutex _nativeAdsMutex;
};

} // namespace common
