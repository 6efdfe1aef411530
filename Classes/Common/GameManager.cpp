/*
 * Runs the chat timing of the game: it decides when a character reads the player's answer and when
 * the next question arrives, and keeps the previews and unread badge in step. An answer leads to a
 * worker that draws two delays, stores the due times and queues them. A repeating tick takes due
 * entries off the queues, updates the stored state and calls the handler of the screen now shown.
 * DataManager holds the lasting state, so the queues can be rebuilt from it at start. State, badge
 * and queues have separate mutexes; where they nest, the state mutex is taken first.
 */
#include "Common/GameManager.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/SimFunc.h"
#include "Common/Sounds.h"
#include "PlatformBridges/AdManager.h"
#include "PlatformBridges/LocalNotification.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cstdint>

namespace common {

namespace {

// Scheduling and unscheduling must both use this key together with the same target, or the tick
// could not be stopped.
constexpr const char* kTickKey = "GameManager::__updateSchedule";
constexpr float kTickInterval = 5.0f;
// Shares one id space with the per-character notifications, which use the character's tag as id,
// so a tag must differ from this number.
constexpr int kReminderId = 100;
// Marker in the reminder texts that is replaced by the player's name; it has to match the texts
// character for character.
constexpr const char* kNamePlaceholder = "●●●";

// The screen now shown; 0 until the first screen sets it.
std::atomic<int> nowViewType{0};

bool isMessengerTab(int view)
{
    return view >= 2 && view <= 4;
}

// Kept in 64 bits, so subtracting it from a stored int time cannot overflow, even when that time
// is 0.
std::int64_t nowSeconds()
{
    return CommFunc::getNowTime();
}

// A 31-bit draw scaled into [0, 1] in single precision; a draw within 64 of 2^31 rounds
// to exactly 1.0.
float unitFromDraw(long draw)
{
    return static_cast<float>(draw) * 0x1p-31f;
}

// The game's end words, in the order their flags are tested.
std::string endWord(DataManager* data, int relationTag)
{
    // The order matters if several flags are set: the first match wins. The last word needs no
    // test because the caller has already checked that some ending was reached.
    if (data->getBadEnd01Clear(relationTag))
        return "BadEnd1";
    if (data->getBadEnd02Clear(relationTag))
        return "BadEnd2";
    return "HappyEnd";
}

} // namespace

GameManager::GameManager() = default;

GameManager::~GameManager() = default;

GameManager* GameManager::getInstance()
{
    // A function-local static is initialised once even if several threads come here first, and
    // nobody gets the pointer before init has finished. For the same reason init must not call
    // getInstance. The object is not deleted here, so the workers and main-thread callbacks that
    // capture this can rely on it.
    static GameManager* instance = [] {
        auto* manager = new GameManager;
        manager->init();
        return manager;
    }();
    return instance;
}

bool GameManager::init()
{
    engine::log("GameManager::init");
    _viewRelationId = 0;
    getNativeAdsData(false);
    return true;
}

// ---- Message schedule ----

void GameManager::createLimeCharaDateInMessageThread(int relationTag, int questionNo, int questionStatus,
                                                     int standbySeconds)
{
    // The values are captured by copy because the worker runs on after this call has returned.
    engine::WorkerThreads::start([this, relationTag, questionNo, questionStatus, standbySeconds] {
        __limeCharaDateInMessage(relationTag, questionNo, questionStatus, standbySeconds);
        __endWorker();
    });
}

void GameManager::__limeCharaDateInMessage(int relationTag, int questionNo, int questionStatus,
                                           int standbySeconds)
{
    // The bounds depend on the status. With no standby time the default gives a delay of 60 to 150
    // seconds, the second group 90 to 240, the third 150 to 360, since the spread reaches up to hi
    // on top of lo.
    int lo = 60;
    int hi = 90;
    switch (questionStatus) {
    case 3:
    case 4:
    case 94:
        lo = 90;
        hi = 150;
        break;
    case 5:
    case 6:
    case 96:
        lo = 150;
        hi = 210;
        break;
    default:
        break;
    }

    long pushDraw = 0;
    long readDraw = 0;
    {
        // Seed and draws in one piece, so that no other draw falls into the reseeded sequence.
        engine::Random::Sequence sequence;
        // Seeding with whole seconds means that two calls in the same second draw the same values.
        // The first five draws are thrown away; the sixth sets the arrival delay and the seventh
        // the reading delay, so adding or removing a draw changes both.
        engine::Random::srand48(static_cast<long>(nowSeconds()));
        for (int i = 0; i < 5; ++i)
            engine::Random::lrand48();
        pushDraw = engine::Random::lrand48();
        readDraw = engine::Random::lrand48();
    }

    // The spread is (S + hi), not (hi - lo), and every step is single precision.
    const float u1 = unitFromDraw(pushDraw);
    const float base = static_cast<float>(standbySeconds + lo);
    const float spread = static_cast<float>(standbySeconds + hi) * u1;
    const float pushSum = base + spread;
    // The cast cuts off the fraction. Example: standby 0, default bounds and a draw of 0.5 give 60
    // + 90 * 0.5 = 105 seconds.
    const int push = static_cast<int>(pushSum);
    const float u2 = unitFromDraw(readDraw);
    // Gives 2, 3 or 4, and 5 only when the draw rounds to exactly 1.0. Dividing by at least 2 puts
    // the reading no later than halfway to the arrival: with push 105 and a draw of 0.5 the
    // divisor is 3 and read is 35.
    const int divisor = static_cast<int>(static_cast<double>(u2) * 3.0 + 2.0);
    const int read = push / divisor;

    // From here on the delays are points in time, which the tick compares with the current time.
    const int readAt = static_cast<int>(CommFunc::setNoticeTime(read, "readTime"));
    const int pushAt = static_cast<int>(CommFunc::setNoticeTime(push, "pushTime"));

    DataManager* data = DataManager::getInstance();
    {
        // The batch is declared after the lock and therefore destroyed before it, so it ends while
        // the state is still locked.
        std::lock_guard<std::recursive_mutex> lock(_stateMutex);
        // Both times or neither: a start after a stop in between delivers the question at once.
        engine::KeyValueStore::Batch batch;
        data->setCharaQuestionPushReadTime(relationTag, readAt);
        data->setCharaQuestionPushTime(relationTag, questionNo, pushAt);
    }
    // The read entry carries the question just answered, the push entry the one to come.
    // resetActionListGetQuestionNo relies on this distance of one.
    setActionList({true, relationTag, questionNo - 1, readAt}, READ_TIME);
    setActionList({true, relationTag, questionNo, pushAt}, PUSH_TIME);
    __addPreviewToBadge(relationTag, true);
}

void GameManager::setActionList(limeTimeActionKey entry, limeTime list)
{
    // Other values of the enum are ignored, as there is no list to put them in.
    if (list != READ_TIME && list != PUSH_TIME)
        return;
    std::lock_guard<std::mutex> lock(_listMutex);
    auto& target = list == READ_TIME ? _readTimeList : _pushTimeList;
    // A list holds at most one entry per character. A second one is dropped and the first keeps
    // its time, so queuing again from stored data does not deliver a question twice.
    const bool queued = std::any_of(target.begin(), target.end(), [&](const limeTimeActionKey& e) {
        return e.relationTag == entry.relationTag;
    });
    if (!queued)
        target.push_back(entry);
}

void GameManager::__scheduleTick()
{
    _scheduler->schedule([this](float dt) { __updateSchedule(dt); }, this, kTickInterval,
                         engine::Scheduler::REPEAT_FOREVER, 0.0f, false, kTickKey);
}

void GameManager::__updateSchedule(float)
{
    // Reading is handled before arrival, so when both are due in the same tick the answer is
    // marked as read before the question number moves on.
    __updateReadTimeList();
    __updatePushTimeList();
    // The flag is cleared before posting, so a listener that asks for the loading display again
    // has its request kept for the next tick.
    if (_closeLoadingPending) {
        _closeLoadingPending = false;
        engine::NotificationCenter::getInstance().postNotification("SimCloseLoading");
    }
}

// Takes one entry per call, the first due in list order and not the earliest by time. If three
// characters are due at once, they are served over three ticks, about ten seconds from first to
// last.
bool GameManager::__takeFirstDue(std::vector<limeTimeActionKey>& list, limeTimeActionKey& entry)
{
    const std::int64_t now = nowSeconds();
    std::lock_guard<std::mutex> lock(_listMutex);
    // Strictly less: an entry whose time equals the current second waits for a later tick.
    auto due = std::find_if(list.begin(), list.end(),
                            [now](const limeTimeActionKey& e) { return e.time - now < 0; });
    if (due == list.end())
        return false;
    // Copied out before erase, which invalidates the iterator.
    entry = *due;
    list.erase(due);
    return true;
}

void GameManager::__updateReadTimeList()
{
    limeTimeActionKey entry;
    // The list mutex is free again by now. It is not recursive, and the update below can take it
    // once more, so calling it under the lock would deadlock.
    if (__takeFirstDue(_readTimeList, entry))
        __updateLimeCharaDate(entry.relationTag, STATUS_READ);
}

void GameManager::__updatePushTimeList()
{
    limeTimeActionKey entry;
    if (__takeFirstDue(_pushTimeList, entry))
        __updateLimeCharaDate(entry.relationTag, STATUS_PUSH);
}

void GameManager::__updateLimeCharaDate(int relationTag, dataStatus status)
{
    // The entry has already left its list, so for a character whose story has ended it is simply
    // dropped.
    if (__isEnded(relationTag))
        return;
    engine::RefPtr<engine::Node> node = engine::Node::create();
    if (!node) {
        engine::log("GameManager::__updateLimeCharaDate: no node for %d", relationTag);
        return;
    }
    // The node is only a carrier: the handlers get the character through its tag, and the
    // reference here keeps it alive during the call.
    node->setTag(relationTag);
    __updateData(status, node.get());
}

void GameManager::__updateData(dataStatus status, engine::Node* node)
{
    const int relationTag = node->getTag();
    DataManager* data = DataManager::getInstance();
    if (status == STATUS_READ) {
        std::lock_guard<std::recursive_mutex> lock(_stateMutex);
        data->setCharaQuestionPushRead(relationTag, data->getCharaQuestionNo(relationTag));
    } else {
        // The question number has to move on before the recount starts, because the recount builds
        // the preview from the current number.
        setLimeCharaQuestionNo(relationTag);
        if (relationTag != 0) {
            std::lock_guard<std::mutex> lock(_listMutex);
            // Queued before the worker starts, so that the redraw after the recount is sure to
            // find the tag. Tag 0 asks for no redraw.
            _updateViewTagList.push_back(relationTag);
        }
        setCharaLimeDateThread(relationTag);
    }

    const int view = nowViewType;
    if (view == 1 && status == STATUS_PUSH) {
        auto& center = engine::NotificationCenter::getInstance();
        center.postNotification("sim_menu_batch0_on");
        center.postNotification("sim_menu_batch9_on");
        // Called through a local copy, so a handler that resets its own slot during the call does
        // not destroy the object being run.
        CallBackHandler handler = _handlerNewCharaMessage;
        handler.call(node, "_handlerNewCharaMessage:: non _handler");
    } else if (view == 5 && relationTag == _viewRelationId) {
        CallBackHandler handler = status == STATUS_READ ? _handlerReadChoice : _handlerNewQuestion;
        handler.call(node, "_handlerReadChoice:: non _handler");
    }
}

// Moves the character to the next question, but only if the current one has an answer time and is
// also the one last browsed. The new question starts with answer time 0, so a repeated call
// changes nothing until it is answered too. Callers may already hold the state mutex, which is
// recursive for this.
void GameManager::setLimeCharaQuestionNo(int relationTag)
{
    DataManager* data = DataManager::getInstance();
    std::lock_guard<std::recursive_mutex> lock(_stateMutex);
    const int q = data->getCharaQuestionNo(relationTag);
    if (data->getUserChoiceTimeCharaQuestionNo(relationTag, q) < 1)
        return;
    if (data->getCharaChoiceBrowse(relationTag) != q)
        return;
    data->setCharaQuestionNo(relationTag, q + 1);
    data->setCharaChoiceAnswerKey(relationTag, q + 1, "");
    data->setUserChoiceTimeCharaQuestionNo(relationTag, q + 1, 0);
    // A recount storing this question's preview writes the flag back: not in between.
    std::lock_guard<std::mutex> previewLock(_badgeMutex);
    data->setLimeAggregateFlag(relationTag, q + 1, true);
}

void GameManager::updateLimeDataInAllMessage()
{
    DataManager* data = DataManager::getInstance();
    // Catches up on what came due while no tick was running and queues the rest. For example, with
    // question 4 current, the read time of 4 and the arrival time of 5 are looked at.
    for (int relationTag : __openCharacters()) {
        if (__isEnded(relationTag))
            continue;
        const std::int64_t now = nowSeconds();
        std::lock_guard<std::recursive_mutex> lock(_stateMutex);
        const int q = data->getCharaQuestionNo(relationTag);
        const int readAt = data->getCharaQuestionPushReadTime(relationTag);
        // An unset time of 0 counts as long past, so the question is marked as read at once.
        if (readAt - now < 0)
            data->setCharaQuestionPushRead(relationTag, q);
        else
            setActionList({true, relationTag, q, readAt}, READ_TIME);
        const int pushAt = data->getCharaQuestionPushTime(relationTag, q + 1);
        // A past or unset time tries to move on directly; an unanswered question stays where it
        // is, because setLimeCharaQuestionNo checks that itself.
        if (pushAt - now < 0)
            setLimeCharaQuestionNo(relationTag);
        else
            setActionList({true, relationTag, q + 1, pushAt}, PUSH_TIME);
    }
}

void GameManager::startLoadingData()
{
    _scheduler = engine::Scheduler::getMain();
    __scheduleTick();
    updateLimeDataInAllMessage();
    // The total replaces the badge instead of adding to it, and is counted last so that it
    // includes questions delivered just above.
    __storeBadge(setOpenCharaLimeDate());
}

void GameManager::startSchedule()
{
    _scheduler = engine::Scheduler::getMain();
}

// Does the same catching up as startLoadingData, but on a worker. The tick is started afterwards
// on the main thread, and only if startSchedule or startLoadingData has set the scheduler before.
void GameManager::startGameDataThread()
{
    engine::WorkerThreads::start([this] {
        __gameData();
        __endWorker();
        engine::Scheduler::getMain()->runOnMainThread([this] { startScheduleUpdate(); });
    });
}

void GameManager::__gameData()
{
    updateLimeDataInAllMessage();
    __storeBadge(setOpenCharaLimeDate());
}

void GameManager::startScheduleUpdate()
{
    if (_scheduler)
        __scheduleTick();
}

void GameManager::stopScheduleUpdate()
{
    if (_scheduler)
        _scheduler->unschedule(kTickKey, this);
}

void GameManager::createNowLimeCharaDateThread(int relationTag)
{
    // Taking the entries out first keeps the tick from delivering the same question again. A
    // second call finds the lists empty, gets 0 and does nothing.
    const int questionNo = resetActionListGetQuestionNo(relationTag);
    if (questionNo < 1)
        return;
    engine::WorkerThreads::start([this, relationTag, questionNo] {
        __nowLimeCharaDate(relationTag, questionNo);
        __endWorker();
    });
}

void GameManager::__nowLimeCharaDate(int relationTag, int questionNo)
{
    DataManager* data = DataManager::getInstance();
    {
        std::lock_guard<std::recursive_mutex> lock(_stateMutex);
        const int now = static_cast<int>(nowSeconds());
        // Both times become the present, so a later start treats the reading and the arrival as
        // past instead of queuing them again.
        data->setCharaQuestionPushReadTime(relationTag, now);
        data->setCharaQuestionPushTime(relationTag, questionNo + 1, now);
        // Must come before the next call, which can raise the question number; the read mark
        // belongs to the question just answered.
        data->setCharaQuestionPushRead(relationTag, data->getCharaQuestionNo(relationTag));
        setLimeCharaQuestionNo(relationTag);
    }
    __addPreviewToBadge(relationTag, false);
}

// Removes the character from both lists and returns the number of the answered question, or 0 if
// no arrival was queued. If the entries hold 4 for reading and 5 for arrival, the result is 4.
// Once the reading is done only the 5 is left, and 5 - 1 gives 4 again.
int GameManager::resetActionListGetQuestionNo(int relationTag)
{
    auto byCharacter = [relationTag](const limeTimeActionKey& e) { return e.relationTag == relationTag; };
    std::lock_guard<std::mutex> lock(_listMutex);
    int readQuestion = 0;
    auto read = std::find_if(_readTimeList.begin(), _readTimeList.end(), byCharacter);
    if (read != _readTimeList.end())
        readQuestion = read->questionNo;
    // Happens even when no arrival is queued, so a lone read entry is removed although the result
    // is 0.
    std::erase_if(_readTimeList, byCharacter);

    auto push = std::find_if(_pushTimeList.begin(), _pushTimeList.end(), byCharacter);
    if (push == _pushTimeList.end())
        return 0;
    const int pushQuestion = push->questionNo;
    std::erase_if(_pushTimeList, byCharacter);
    if (readQuestion > 0)
        return readQuestion;
    return pushQuestion > 0 ? pushQuestion - 1 : 0;
}

void GameManager::clearLimeCharaDateInMessage(int relationTag, int questionNo)
{
    DataManager* data = DataManager::getInstance();
    const engine::VariantMap scenario = SimFunc::getRelationGameList(SimFunc::getGameText(), relationTag);
    const engine::VariantMap question = SimFunc::getLimeQuestionList(scenario, questionNo);
    {
        std::lock_guard<std::recursive_mutex> lock(_stateMutex);
        float point = 0.0f;
        // Read before the key is blanked further down; it is the only way to find the points this
        // answer gave.
        const std::string answerKey = data->getCharaChoiceAnswerKey(relationTag, questionNo);
        if (CommFunc::mapKeyExists(question, answerKey.c_str())) {
            const engine::VariantMap& answer = question.at(answerKey).asVariantMap();
            if (CommFunc::mapKeyExists(answer, "Point"))
                point = answer.at("Point").asFloat();
        }
        // Affection stays within 0 to 100 whatever the taken-back points were.
        const float affection = data->getCharaParam(relationTag);
        // Example: 42 with an answer worth 5 goes back to 37. An answer worth -3 taken back at 99
        // would give 102 and is held at 100. An affection of 0 is left as it is.
        const float rewound = affection > 0.0f ? affection - point : affection;
        data->setCharaParam(relationTag, std::clamp(rewound, 0.0f, 100.0f));

        data->setCharaQuestionNo(relationTag, questionNo);
        data->setCharaChoiceBrowse(relationTag, questionNo);
        data->setCharaChoiceAnswerKey(relationTag, questionNo, "");
        data->setUserChoiceTimeCharaQuestionNo(relationTag, questionNo, 0);
        data->setCharaQuestionPushRead(relationTag, 0);
        data->setCharaQuestionPushReadTime(relationTag, 0);
        // The reply to the taken-back answer will not come: forget its arrival time, or it
        // would be announced in the background and queued again at the next start.
        data->setCharaQuestionPushTime(relationTag, questionNo + 1, 0);

        // The preview shows the question itself again, with its own arrival time, as if it had not
        // been answered.
        const int arrival = data->getCharaQuestionPushTime(relationTag, questionNo);
        const std::string timeText = CommFunc::getTimeHM("%02d:%02d", arrival).asString();
        std::lock_guard<std::mutex> previewLock(_badgeMutex);
        data->setLimeAggregateText(relationTag, questionNo, data->getLimeAggregateTextDef(relationTag, questionNo));
        data->setLimeAggregateTime(relationTag, questionNo, timeText);
    }
    // Both locks have been released, so the handler may call back into this class.
    CallBackHandler handler = _handlerRecoveryChoice;
    handler.call(this, "_handlerRecoveryChoice:: non _handler");
}

bool GameManager::getCharaNewLime(int relationTag)
{
    return getCharaNewLime(relationTag, DataManager::getInstance()->getCharaQuestionNo(relationTag));
}

bool GameManager::getCharaNewLime(int relationTag, int questionNo)
{
    // True once the question has an answer time, that is, after the player has answered it.
    return DataManager::getInstance()->getUserChoiceTimeCharaQuestionNo(relationTag, questionNo) > 0;
}

void GameManager::setLimeCharaQuestionPushRead(int relationTag)
{
    DataManager* data = DataManager::getInstance();
    std::lock_guard<std::recursive_mutex> lock(_stateMutex);
    data->setCharaQuestionPushRead(relationTag, data->getCharaQuestionNo(relationTag));
}

// Returns a copy, so the caller can walk through it without the mutex while the tick changes the
// list.
std::vector<limeTimeActionKey> GameManager::getALLActionList(limeTime list)
{
    std::lock_guard<std::mutex> lock(_listMutex);
    if (list == READ_TIME)
        return _readTimeList;
    if (list == PUSH_TIME)
        return _pushTimeList;
    return {};
}

limeTimeActionKey GameManager::getActionList(limeTime list)
{
    // Read once, so the whole search is for the same character even if another chat is opened
    // meanwhile. Without a match a default entry is returned.
    const int open = _viewRelationId;
    for (const limeTimeActionKey& entry : getALLActionList(list))
        if (entry.relationTag == open)
            return entry;
    return {};
}

void GameManager::resetAllActionList()
{
    std::lock_guard<std::mutex> lock(_listMutex);
    _readTimeList.clear();
    _pushTimeList.clear();
}

// ---- Talk previews and unread badges ----

limeDateKey GameManager::getCharaLimeDate(int relationTag, int questionNo, const engine::VariantMap& scenario)
{
    DataManager* data = DataManager::getInstance();
    limeDateKey record;
    // Three cases: an ended story shows its end word, an unanswered question its own text and
    // unread number, an answered one the chosen answer with nothing unread.
    if (__isEnded(relationTag)) {
        record.text = endWord(data, relationTag);
        record.time = static_cast<int>(nowSeconds());
        record.num = 0;
    } else {
        const engine::VariantMap question = SimFunc::getLimeQuestionList(scenario, questionNo);
        const int answeredAt = data->getUserChoiceTimeCharaQuestionNo(relationTag, questionNo);
        if (answeredAt < 1) {
            record.time = data->getCharaQuestionPushTime(relationTag, questionNo);
            record.text = data->getLimeAggregateTextDef(relationTag, questionNo);
            record.num = data->getLimeAggregateNumDef(relationTag, questionNo);
        } else {
            record.time = answeredAt;
            const std::string answerKey = data->getCharaChoiceAnswerKey(relationTag, questionNo);
            // If the scenario lacks the stored key, the text keeps its default instead of at()
            // failing.
            if (CommFunc::mapKeyExists(question, answerKey.c_str())) {
                const engine::VariantMap& answer = question.at(answerKey).asVariantMap();
                if (CommFunc::mapKeyExists(answer, "Text"))
                    record.text = answer.at("Text").asString();
            }
            record.num = 0;
        }
        // An unset time would be shown as the start of the epoch, so the current time stands in.
        if (record.time < 1)
            record.time = static_cast<int>(nowSeconds());
    }
    record.relationTag = relationTag;
    record.questionNo = questionNo;
    return record;
}

limeDateKey GameManager::__previewOf(int relationTag, const engine::VariantMap& gameText)
{
    const int questionNo = DataManager::getInstance()->getCharaQuestionNo(relationTag);
    return getCharaLimeDate(relationTag, questionNo, SimFunc::getRelationGameList(gameText, relationTag));
}

// The caller must hold the badge mutex, since the flag is read and written back here. The return
// value is what was stored as unread, and it is 0 if the flag is off or the character's chat is
// open. A preview with number 2 thus counts 2 for a closed chat and 0 for the open one.
int GameManager::__storePreview(const limeDateKey& preview)
{
    DataManager* data = DataManager::getInstance();
    const int r = preview.relationTag;
    const int q = preview.questionNo;
    data->setLimeAggregateText(r, q, preview.text);
    data->setLimeAggregateTime(r, q, CommFunc::getTimeHM("%02d:%02d", preview.time).asString());
    const bool counts = data->getLimeAggregateFlag(r, q);
    const int num = counts && r != _viewRelationId ? preview.num : 0;
    data->setLimeAggregateNum(r, q, num);
    data->setLimeAggregateFlag(r, q, counts);
    return num;
}

int GameManager::setCharaLimeDate(int relationTag)
{
    const limeDateKey preview = __previewOf(relationTag, SimFunc::getGameText());
    std::lock_guard<std::mutex> lock(_badgeMutex);
    return __storePreview(preview);
}

// The preview is built before locking to keep the lock short. The badge is read, raised and
// written in one piece under the mutex, or two workers could each overwrite the other's increase.
void GameManager::__addPreviewToBadge(int relationTag, bool onlyWhenOpen)
{
    DataManager* data = DataManager::getInstance();
    const bool counts = !onlyWhenOpen || data->getOpenChara(relationTag);
    limeDateKey preview;
    if (counts)
        preview = __previewOf(relationTag, SimFunc::getGameText());
    std::lock_guard<std::mutex> lock(_badgeMutex);
    const int badge = data->getLimeBatch();
    const int num = counts ? __storePreview(preview) : 0;
    data->setLimeBatch(CommFunc::addClamped(badge, num));
}

void GameManager::__storeBadge(int total)
{
    std::lock_guard<std::mutex> lock(_badgeMutex);
    DataManager::getInstance()->setLimeBatch(total);
}

// Rewrites the preview of each unlocked character and returns the clamped sum, but leaves storing
// it to the caller.
int GameManager::setOpenCharaLimeDate()
{
    const engine::VariantMap gameText = SimFunc::getGameText();
    int total = 0;
    for (int relationTag : __openCharacters()) {
        const limeDateKey preview = __previewOf(relationTag, gameText);
        std::lock_guard<std::mutex> lock(_badgeMutex);
        total = CommFunc::addClamped(total, __storePreview(preview));
    }
    return total;
}

void GameManager::offLimeBatch(int relationTag)
{
    DataManager* data = DataManager::getInstance();
    std::lock_guard<std::mutex> lock(_badgeMutex);
    const int q = data->getCharaQuestionNo(relationTag);
    // The flag makes this work once per question: with a badge of 5 and a number of 2 the first
    // call leaves 3, and a second returns here.
    if (!data->getLimeAggregateFlag(relationTag, q))
        return;
    data->setLimeAggregateFlag(relationTag, q, false);
    // Widened to 64 bits before the minus sign, so the negation cannot overflow.
    const long long num = data->getLimeAggregateNum(relationTag, q);
    data->setLimeBatch(CommFunc::addClamped(data->getLimeBatch(), -num));
}

void GameManager::setLimeDateListThread(int relationTag)
{
    if (relationTag != 0) {
        std::lock_guard<std::mutex> lock(_listMutex);
        _updateViewTagList.push_back(relationTag);
    }
    setCharaLimeDateThread(relationTag);
}

void GameManager::setCharaLimeDateThread(int relationTag)
{
    engine::log("//---- GameManager::setCharaLimeDateThread:%d ----//", relationTag);
    engine::WorkerThreads::start([this, relationTag] {
        __addPreviewToBadge(relationTag, true);
        // The worker detaches once its storage work is done; the redraw is handed to the main
        // thread, where the view handlers run.
        __endWorker();
        engine::Scheduler::getMain()->runOnMainThread([this, relationTag] { __updateViewAfterRecount(relationTag); });
    });
}

void GameManager::__updateViewAfterRecount(int relationTag)
{
    const bool messenger = isMessengerTab(nowViewType);
    if (messenger) {
        VoidCallBackHandler footer = _handlerFooterBatch;
        footer.call("_handlerFooterBatch func:: non _handler");
    }
    std::size_t redraws = 0;
    {
        std::lock_guard<std::mutex> lock(_listMutex);
        // Removes every copy of the tag and returns how many there were, so each request gets one
        // redraw. This happens on other screens too, otherwise old requests would pile up and fire
        // on a later visit.
        redraws = std::erase(_updateViewTagList, relationTag);
    }
    if (!messenger)
        return;
    for (std::size_t i = 0; i < redraws; ++i) {
        engine::RefPtr<engine::Node> node = engine::Node::create();
        if (!node)
            continue;
        node->setTag(relationTag);
        CallBackHandler handler = _handlerUpdateView;
        handler.call(node.get(), "setCharaLimeDateThread:: non _handler");
    }
}

void GameManager::resetUpdateLimeDate()
{
    std::lock_guard<std::mutex> lock(_listMutex);
    _updateViewTagList.clear();
}

// ---- Screen tracking and callbacks ----

void GameManager::setNowViewType(int view)
{
    // Stored first, so that whatever the music or the ad sets off already sees the new screen.
    nowViewType = view;
    engine::log("GameManager::setNowViewType nowViewType[%d]", view);
    if (view >= 1 && view <= 8)
        Sounds::playBgm("Sounds/game.mp3", true);
    // Only these four screens bring up an ad, and only once the tutorial flag is set.
    const bool adScreen = view == 1 || view == 3 || view == 6 || view == 8;
    if (adScreen && DataManager::getInstance()->getTutorialFlag())
        Ads::AdManager::showInterstitial("inters_screen_movement");
}

int GameManager::getNowViewType() const
{
    return nowViewType;
}

void GameManager::setViewRelationId(int relationTag)
{
    _viewRelationId = relationTag;
}

int GameManager::getViewRelationId() const
{
    const int relationTag = _viewRelationId;
    engine::log("GameManager::getViewRelationId _viewRelationId[%d]", relationTag);
    return relationTag;
}

void GameManager::resetCallBackLimeDetail()
{
    _handlerReadChoice.reset();
    _handlerNewQuestion.reset();
    _handlerRecoveryChoice.reset();
}

void GameManager::resetCallBackLimeList()
{
    _handlerUpdateView.reset();
    _handlerFooterBatch.reset();
    _handlerViewAllReset.reset();
}

void GameManager::resetCallBackHome()
{
    _handlerNewCharaMessage.reset();
}

// For an owner that is going away: it clears just the slots pointing at that object and leaves
// those a newer screen has already taken over. A new handler slot must be added to one of the two
// lists here.
void GameManager::resetCallBackTarget(engine::Ref* target)
{
    if (!target)
        return;
    for (CallBackHandler* slot : {&_handlerReadChoice, &_handlerNewQuestion, &_handlerRecoveryChoice,
                                  &_handlerUpdateView, &_handlerNewCharaMessage})
        if (slot->getTarget() == target)
            slot->reset();
    for (VoidCallBackHandler* slot : {&_handlerFooterBatch, &_handlerViewAllReset})
        if (slot->getTarget() == target)
            slot->reset();
}

// Starts no thread: the handler runs on the calling thread, and the notification follows when it
// has returned. The bool has no effect.
void GameManager::changeGenderThread(const VoidCallBackHandler& handler, bool)
{
    handler.call("changeGenderThread 2 func:: non _handler");
    if (nowViewType == 4)
        engine::NotificationCenter::getInstance().postNotification("SimMyPageUpdateViewUser");
}

void GameManager::updateOpenCharaLimeDateThread()
{
    const int view = nowViewType;
    auto& center = engine::NotificationCenter::getInstance();
    if (view == 1)
        center.postNotification("SimMenuHeaderItem");
    if (view >= 1 && view <= 7) {
        // Set before the display is asked for. The next tick posts the closing notification, so
        // while the schedule runs the display stays for about five seconds at most.
        _closeLoadingPending = true;
        center.postNotification("SimShowLoading");
    }
}

// ---- Native ad ----

void GameManager::setAndroidNativeAdsData(engine::VariantMap data)
{
    // Taken by the setter and the reader, so the data may be delivered on a different thread from
    // the one that shows it.
    std::lock_guard<std::mutex> lock(_nativeAdsMutex);
    _nativeAdsData = std::move(data);
}

engine::VariantMap GameManager::getNativeAdsData(bool clear)
{
    std::lock_guard<std::mutex> lock(_nativeAdsMutex);
    if (_nativeAdsData.empty())
        return {};
    std::string title;
    if (CommFunc::mapKeyExists(_nativeAdsData, "title"))
        title = _nativeAdsData.at("title").asString();
    // An ad without a title is thrown away as a whole, whatever clear says, so callers get either
    // an empty map or one with a title.
    if (title.empty()) {
        _nativeAdsData.clear();
        return {};
    }
    // Copied before clearing; with clear set, the next call returns an empty map until new data is
    // delivered.
    engine::VariantMap copy = _nativeAdsData;
    if (clear)
        _nativeAdsData.clear();
    return copy;
}

// ---- Local notifications ----

void GameManager::setLimeLocalNotification()
{
    DataManager* data = DataManager::getInstance();
    Ext::LocalNotification::cancel(kReminderId);

    const engine::VariantMap characters = SimFunc::getCharacterList();
    std::vector<std::string> texts;
    std::vector<int> open;
    for (const auto& [key, character] : characters) {
        const int relationTag = engine::VariantValue(key).asInt();
        if (!data->getOpenChara(relationTag))
            continue;
        open.push_back(relationTag);
        texts.push_back(SimFunc::getCharaNoticeText(character.asVariantMap()));
    }

    if (texts.empty()) {
        engine::log("GameManager::setLimeLocalNotification: no unlocked character, no reminder");
    } else {
        const long draw = engine::Random::lrand48();
        const float count = static_cast<float>(texts.size());
        // With three texts a draw of 0.5 gives 1.5 and so index 1. A draw of exactly 1.0 gives 3,
        // one past the end, which the check below brings back to 2.
        std::size_t index = static_cast<std::size_t>(unitFromDraw(draw) * count);
        if (index >= texts.size())
            index = texts.size() - 1;
        std::string text = texts[index];
        CommFunc::strReplace(text, kNamePlaceholder, data->getUserName());
        Ext::LocalNotification::show(text.c_str(), static_cast<int>(CommFunc::getHourTime(21)), kReminderId);
    }

    // This setting governs only the notices for single characters; the reminder above is set
    // either way.
    if (!data->isEnableLimePush())
        return;
    const std::int64_t now = nowSeconds();
    for (int relationTag : open) {
        // Cancelled first, so a notice for an earlier arrival time does not remain when the
        // question has been delivered or taken back.
        Ext::LocalNotification::cancel(relationTag);
        const int q = data->getCharaQuestionNo(relationTag);
        // Time left until the next question. An arrival 90 seconds ahead gives 90, while an unset
        // time of 0 gives a negative number and no notice.
        const std::int64_t seconds = data->getCharaQuestionPushTime(relationTag, q + 1) - now;
        if (seconds >= 1)
            Ext::LocalNotification::show("有新信息。", static_cast<int>(seconds), relationTag);
    }
}

void GameManager::stopLimeLocalNotification()
{
    Ext::LocalNotification::cancel(kReminderId);
    // The ids are the same tags that were used for showing, so the characters are looked up again
    // instead of being remembered.
    for (int relationTag : __openCharacters())
        Ext::LocalNotification::cancel(relationTag);
}

// ---- Helpers ----

std::vector<int> GameManager::__openCharacters()
{
    DataManager* data = DataManager::getInstance();
    std::vector<int> open;
    for (const auto& [key, character] : SimFunc::getCharacterList()) {
        // The character list is keyed by text; the variant turns each key into the number used as
        // tag everywhere else.
        const int relationTag = engine::VariantValue(key).asInt();
        if (data->getOpenChara(relationTag))
            open.push_back(relationTag);
    }
    return open;
}

// Any one of the three flags is enough. An ended character gets no more reading or arrival
// updates, and its preview shows the end word.
bool GameManager::__isEnded(int relationTag)
{
    DataManager* data = DataManager::getInstance();
    return data->getBadEnd01Clear(relationTag) || data->getBadEnd02Clear(relationTag) ||
           data->getHappyEndClear(relationTag);
}

void GameManager::__endWorker()
{
    engine::log(" ******** JVM からデタッチ ******** ");
    // A native thread attached to the JVM has to detach before it exits. Each worker body
    // therefore calls this after its last piece of work, and new workers must do the same.
    engine::JavaBridge::getInstance().detachCurrentThread();
}

} // namespace common
