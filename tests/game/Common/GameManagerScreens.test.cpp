/*
 * Runs the game manager from the shared fixture through screen entry, return to the foreground,
 * the name change callback, native ads, local notifications and callback slots. Each test sets
 * player data or slots, calls the manager, and compares what the fixture recorded: log lines,
 * posted events, Java calls, or the slots that a fake screen saw. Table-driven suites take their
 * rows from constant arrays, so a new case is mostly a new row. Random sources, the audio engine
 * and the ad module are process-wide, so tests that replace them restore them. Several checks
 * compare whole ordered lists, which makes the order of calls part of what is tested.
 */
#include "game/Common/GameManagerFixture.h"

#include "PlatformBridges/AdManager.h"
#include "PlatformBridges/NendInterstitialModule.h"
#include "PlatformBridges/Plavio.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <cstdlib>

namespace gametest {
namespace {

// ---- Entering a screen ----

struct EntryCase {
    int view;
    // Decides whether the tutorial flag is set before entry. Views 1, 3, 6 and 8 ask for the
    // interstitial when it is true; the same views with false keep their music but ask for no ad.
    bool prologueDone;
    // Expected music after entry: views 1 to 8 play the game track, while 0, 9, 13 and 14 start
    // none.
    bool music;
    bool interstitial; // asks for "inters_screen_movement"
};

const EntryCase kEntries[] = {
    {0, true, false, false},  {1, true, true, true},    {1, false, true, false}, {2, true, true, false},
    {3, true, true, true},    {3, false, true, false},  {4, true, true, false},  {5, true, true, false},
    {6, true, true, true},    {6, false, true, false},  {7, true, true, false},  {8, true, true, true},
    {8, false, true, false},  {9, true, false, false},  {13, true, false, false}, {14, true, false, false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EntryCase. Failures then show the view and prologue state instead of raw bytes.
void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << "view " << c.view << (c.prologueDone ? ", prologue done" : ", prologue not done");
}

class GameManagerEntryTest : public GameManagerTest, public ::testing::WithParamInterface<EntryCase> {
protected:
    void SetUp() override
    {
        GameManagerTest::SetUp();
        // With no ad settings left over, the placement falls back to its default frequency, which
        // the draws 4 and 105 in the test depend on.
        Plavio::adSetting.clear();
        NendInterstitialModule::reset();
        // An interstitial has to be loaded before the entry under test, or a winning draw would
        // have nothing to show. It comes after the module reset so that the reset cannot undo it.
        Ads::AdManager::loadInterstitial();
        // Counts each request for a random number and returns the value the test has chosen. The
        // lambda holds the fixture pointer, so TearDown must remove it before the fixture object
        // goes away.
        engine::Random::setArc4Source([this] {
            ++draws;
            return draw;
        });
    }
    void TearDown() override
    {
        engine::Random::setArc4Source(nullptr);
        NendInterstitialModule::reset();
        engine::AudioEngine::install(nullptr);
        GameManagerTest::TearDown();
    }

    int draws = 0;
    std::uint32_t draw = 0;
};

TEST_P(GameManagerEntryTest, MusicAndScreenChangeInterstitial)
{
    const EntryCase& c = GetParam();
    auto audio = std::make_shared<engine::RecordingAudioEngine>();
    engine::AudioEngine::install(audio);
    if (c.prologueDone)
        data->setTutorialFlag();

    // The placement's default frequency is 5 percent: a draw of 4 shows, 105 (5 after % 100)
    // does not.
    draw = 4;
    // Drops lines written during setup, so the count of one below belongs to this entry alone.
    log.clear();
    gm->setNowViewType(c.view);
    EXPECT_EQ(gm->getNowViewType(), c.view);
    EXPECT_EQ(log.count("GameManager::setNowViewType nowViewType[" + std::to_string(c.view) + "]"), 1u);
    // The recording engine is new for each case, so an empty string means that entering this view
    // started no music.
    EXPECT_EQ(audio->currentMusic(), c.music ? "Sounds/game.mp3" : "");
    // Views that do not ask for the ad must not even draw. Checking the draw count apart from the
    // show count separates "not asked" from "asked and lost the draw".
    EXPECT_EQ(draws, c.interstitial ? 1 : 0);
    EXPECT_EQ(NendInterstitialModule::getShowCount(), c.interstitial ? 1 : 0);

    draw = 105;
    // Entering the view that is already current must still count as an entry: the draw count rises
    // to 2 while the show count stays at 1.
    gm->setNowViewType(c.view);
    EXPECT_EQ(draws, c.interstitial ? 2 : 0);
    EXPECT_EQ(NendInterstitialModule::getShowCount(), c.interstitial ? 1 : 0);
}

// Test names must be unique and free of spaces. Views 1, 3, 6 and 8 appear twice in the table, so
// the row without the prologue gets a suffix.
INSTANTIATE_TEST_SUITE_P(Views, GameManagerEntryTest, ::testing::ValuesIn(kEntries), [](const auto& info) {
    return "View" + std::to_string(info.param.view) + (info.param.prologueDone ? "" : "BeforeThePrologueEnds");
});

TEST_F(GameManagerTest, NoScreenChangeInterstitialWithAdsOff)
{
    int draws = 0;
    engine::Random::setArc4Source([&draws] {
        ++draws;
        // Zero is below the default 5 percent, so this draw would win if one were made. The test
        // still expects no draw at all: the ads-off flag is checked before the random number.
        return 0u;
    });
    data->setTutorialFlag();
    engine::KeyValueStore::getInstance().setBoolForKey("simItemAds", true);
    for (int view : {1, 3, 6, 8})
        gm->setNowViewType(view);
    // The source refers to a local variable by reference, so it has to be removed before the test
    // returns.
    engine::Random::setArc4Source(nullptr);
    EXPECT_EQ(draws, 0);
}

TEST_F(GameManagerTest, OpenConversationIsLoggedWhenRead)
{
    gm->setViewRelationId(6);
    log.clear();
    EXPECT_EQ(gm->getViewRelationId(), 6);
    gm->setViewRelationId(0);
    EXPECT_EQ(gm->getViewRelationId(), 0);
    // Two lines for two reads: setting the id to 0 after the log was cleared adds none, so the
    // getter logs and the setter does not.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"GameManager::getViewRelationId _viewRelationId[6]",
                                                     "GameManager::getViewRelationId _viewRelationId[0]"}));
}

// ---- Return to the foreground ----

struct ForegroundCase {
    int view;
    // Exact events in posting order, including anything that entering the view itself would post.
    // An empty list means that the view shows no loading popup, and then no close event may follow
    // either.
    std::vector<std::string> before; // posted at once
};

const ForegroundCase kForegrounds[] = {
    {1, {"SimMenuHeaderItem", "SimShowLoading"}},
    {2, {"SimShowLoading"}},
    {3, {"SimShowLoading"}},
    {4, {"SimShowLoading"}},
    {5, {"SimShowLoading"}},
    {6, {"SimShowLoading"}},
    {7, {"SimShowLoading"}},
    {8, {}},
    {0, {}},
};

class GameManagerForegroundTest : public GameManagerTest, public ::testing::WithParamInterface<ForegroundCase> {};

TEST_P(GameManagerForegroundTest, LoadingPopupUntilTheNextTick)
{
    const ForegroundCase& c = GetParam();
    gm->startScheduleUpdate();
    gm->setNowViewType(c.view);

    gm->updateOpenCharaLimeDateThread();
    EXPECT_EQ(posts, c.before);

    // The popup is closed by the scheduled update, not by the call that opened it, which is why
    // the test starts the schedule first.
    tick();
    std::vector<std::string> after = c.before;
    if (!c.before.empty())
        after.push_back("SimCloseLoading");
    EXPECT_EQ(posts, after);

    // A second tick must add nothing: the close request is used up by the first one.
    tick();
    EXPECT_EQ(posts, after);
}

INSTANTIATE_TEST_SUITE_P(Views, GameManagerForegroundTest, ::testing::ValuesIn(kForegrounds),
                         [](const auto& info) { return "View" + std::to_string(info.param.view); });

// ---- Name change continuation ----

TEST_F(GameManagerTest, ChangeGenderThreadCallsAtOnceAndUpdatesThePlayersPage)
{
    FakeScreen dialog;
    gm->setNowViewType(4);
    gm->changeGenderThread(&dialog, &FakeScreen::continuation, true);
    EXPECT_EQ(dialog.slots(), (std::vector<std::string>{"Continuation"}));
    // The page event follows the current view, not the last argument: view 4 posts it with true
    // here and with false further down, while view 3 posts nothing.
    EXPECT_EQ(posts, (std::vector<std::string>{"SimMyPageUpdateViewUser"}));

    posts.clear();
    gm->setNowViewType(3);
    gm->changeGenderThread(&dialog, &FakeScreen::continuation, false);
    EXPECT_EQ(dialog.calls.size(), 2u);
    EXPECT_TRUE(posts.empty());

    gm->setNowViewType(4);
    gm->changeGenderThread(static_cast<FakeScreen*>(nullptr), &FakeScreen::continuation, false);
    gm->changeGenderThread(&dialog, nullptr, false);
    EXPECT_EQ(log.count("changeGenderThread 2 func:: non _handler"), 2u);
    EXPECT_EQ(dialog.calls.size(), 2u);
    // A missing target or function skips the callback and writes a log line, but the page update
    // for view 4 is still posted, once per call.
    EXPECT_EQ(posts.size(), 2u);
}

// ---- Native ad ----

struct NativeAdCase {
    const char* name;
    engine::VariantMap ad;
    // Passed to the first read. The returned map must be a full copy taken before the stored ad is
    // emptied, so the first read succeeds and the second gives an empty map.
    bool clear;
    bool first;  // the first read gives the ad
    bool second; // a second read (without clearing) gives it again
};

// A non-empty title is what makes an ad usable: a link without a title text, or a text without a
// title key, reads back as an empty map.
const NativeAdCase kAds[] = {
    {"NoAd", {}, false, false, false},
    {"ReadKeepsTheAd", {{"title", "T"}, {"linkUrl", "L"}}, false, true, true},
    {"ReadWithClearDropsItAfterTheCopy", {{"title", "T"}, {"imgUrl", "I"}}, true, true, false},
    {"EmptyTitleIsDropped", {{"title", ""}, {"linkUrl", "L"}}, false, false, false},
    {"NoTitleIsDropped", {{"text", "X"}}, false, false, false},
};

class GameManagerNativeAdTest : public GameManagerTest, public ::testing::WithParamInterface<NativeAdCase> {};

TEST_P(GameManagerNativeAdTest, ReadsTheStoredAd)
{
    const NativeAdCase& c = GetParam();
    gm->setAndroidNativeAdsData(c.ad);
    const engine::VariantMap first = gm->getNativeAdsData(c.clear);
    EXPECT_EQ(first, c.first ? c.ad : engine::VariantMap{});
    const engine::VariantMap second = gm->getNativeAdsData(false);
    EXPECT_EQ(second, c.second ? c.ad : engine::VariantMap{});
    // Stores an empty map at the end, since a read without clearing leaves the case's ad in place.
    gm->setAndroidNativeAdsData({});
}

INSTANTIATE_TEST_SUITE_P(Cases, GameManagerNativeAdTest, ::testing::ValuesIn(kAds),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Local notifications ----

constexpr const char* kShow = "showLocalNotification";

// Sets up three unlocked characters whose next question has a push time: 100 seconds ahead, due
// right now, and 1 second ahead. Character 4 has a push time too but stays locked, so it must not
// appear in the Java calls.
class GameManagerNotificationTest : public GameManagerTest {
protected:
    void SetUp() override
    {
        GameManagerTest::SetUp();
        data->setUserName("Taro");
        for (int r = 1; r <= 3; ++r)
            unlock(r);
        data->setCharaQuestionNo(1, 1);
        // The push time belongs to the question after the current one: current question 1 pairs
        // with time 2, as 4 pairs with 5 and 2 with 3 below.
        data->setCharaQuestionPushTime(1, 2, now() + 100);
        data->setCharaQuestionNo(2, 4);
        data->setCharaQuestionPushTime(2, 5, now()); // due now: no notice
        data->setCharaQuestionNo(3, 2);
        data->setCharaQuestionPushTime(3, 3, now() + 1);
        data->setCharaQuestionPushTime(4, 2, now() + 500); // locked
    }
};

// The reminder goes out at the next 21:00; the test clock starts at 00:00.
constexpr int kToNine = 21 * 3600;

TEST_F(GameManagerNotificationTest, MessengerNotificationsOnAnnounceEachPendingMessage)
{
    data->setEnableLimePush(true);
    engine::Random::srand48(0); // the first draw picks the first of three texts
    gm->setLimeLocalNotification();
    // Id 100 is the reminder and ids 1 to 3 are the characters. Each id is cancelled before it is
    // scheduled again, so repeated calls do not pile up. Character 2 is due with 0 seconds left
    // and gets a cancel without a new notice.
    EXPECT_EQ(javaLines(), (std::vector<std::string>{
                               "cancelLocalNotification(100)",
                               "showLocalNotification(\"Taro，今晚也来聊天吧！\", " + std::to_string(kToNine) + ", 100)",
                               "cancelLocalNotification(1)",
                               "showLocalNotification(\"有新信息。\", 100, 1)",
                               "cancelLocalNotification(2)",
                               "cancelLocalNotification(3)",
                               "showLocalNotification(\"有新信息。\", 1, 3)",
                           }));
}

TEST_F(GameManagerNotificationTest, MessengerNotificationsOffScheduleOnlyTheReminder)
{
    data->setEnableLimePush(false);
    engine::Random::srand48(0);
    gm->setLimeLocalNotification();
    // With the setting off the character ids are not touched at all, neither cancelled nor
    // scheduled; the reminder does not depend on it.
    EXPECT_EQ(javaLines(), (std::vector<std::string>{
                               "cancelLocalNotification(100)",
                               "showLocalNotification(\"Taro，今晚也来聊天吧！\", " + std::to_string(kToNine) + ", 100)",
                           }));
}

TEST_F(GameManagerNotificationTest, ReturningCancelsTheReminderAndEveryUnlockedCharacter)
{
    gm->stopLimeLocalNotification();
    EXPECT_EQ(javaLines(), (std::vector<std::string>{"cancelLocalNotification(100)", "cancelLocalNotification(1)",
                                                     "cancelLocalNotification(2)", "cancelLocalNotification(3)"}));
}

struct ReminderCase {
    const char* name;
    // Each seed is chosen for its first draw as a fraction of 2^31: seed 0 gives about 0.17, seed
    // 4 about 0.65 and seed 2 about 0.91, which fall in the first, second and last third. Seed
    // 34469077 gives 2147483590, which is 58 below 2^31 and rounds to 2^31 in single precision.
    // The fraction is then exactly 1, and the index must be held at the last text.
    long seed;
    const char* text;
};

// Notice texts of characters 1 to 3: with the placeholder, without, with it twice.
const ReminderCase kReminders[] = {
    {"FirstText", 0, "Taro，今晚也来聊天吧！"},
    {"TextWithoutPlaceholderUnchanged", 4, "今晚见。"},
    {"PlaceholderReplacedTwice", 2, "Taro和Taro"},
    {"DrawOfExactlyOneTakesTheLastText", 34469077, "Taro和Taro"},
};

class GameManagerReminderTest : public GameManagerNotificationTest, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(GameManagerReminderTest, PicksOneNoticeTextWithTheNextDraw)
{
    const ReminderCase& c = GetParam();
    // The draw is the C library's next lrand48 after the seed.
    ::srand48(c.seed);
    // Kept for the failure message, where it shows which draw led to the wrong text.
    const long libcDraw = ::lrand48();
    engine::Random::srand48(c.seed);
    gm->setLimeLocalNotification();
    // An assertion that stops the test, because the next check reads the second recorded line by
    // index.
    ASSERT_GE(java.calls().size(), 2u);
    EXPECT_EQ(javaLines()[1], "showLocalNotification(\"" + std::string(c.text) + "\", " + std::to_string(kToNine) +
                                  ", 100)")
        << "draw " << libcDraw;
    // Not reseeded: the generator has moved on by exactly that draw.
    ::srand48(c.seed);
    ::lrand48();
    // Works because the engine's generator keeps its own state, apart from the C library's. Both
    // were seeded alike and have made one draw, so this compares their second values.
    EXPECT_EQ(engine::Random::lrand48(), ::lrand48());
}

INSTANTIATE_TEST_SUITE_P(Cases, GameManagerReminderTest, ::testing::ValuesIn(kReminders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, NoUnlockedCharacterSchedulesNoReminder)
{
    data->setEnableLimePush(true);
    gm->setLimeLocalNotification();
    // The old reminder is cancelled even when there is no character to supply a new text.
    EXPECT_EQ(javaLines(), (std::vector<std::string>{"cancelLocalNotification(100)"}));
    EXPECT_EQ(log.count("no unlocked character"), 1u);
}

TEST_F(GameManagerTest, ReminderBeforeNineInTheEvening)
{
    unlock(2);
    // 20:59:59 is one second before the reminder hour, so the expected delay is 1. With just
    // character 2 unlocked there is one text to pick, and no seed is needed.
    clock->set(kStart + 20 * 3600 + 59 * 60 + 59);
    gm->setLimeLocalNotification();
    EXPECT_EQ(javaLines()[1], "showLocalNotification(\"今晚见。\", 1, 100)");
}

// ---- Handler slots ----

struct ResetCase {
    const char* name;
    // Lambdas without captures convert to this plain function pointer, so each row can name the
    // reset method it tests.
    void (*reset)(common::GameManager*);
    bool conversationKept;
    bool messengerKept;
    bool homeKept;
};

const ResetCase kResets[] = {
    {"LimeDetail", [](common::GameManager* m) { m->resetCallBackLimeDetail(); }, false, true, true},
    {"LimeList", [](common::GameManager* m) { m->resetCallBackLimeList(); }, true, false, true},
    {"Home", [](common::GameManager* m) { m->resetCallBackHome(); }, true, true, false},
};

class GameManagerSlotResetTest : public GameManagerTest, public ::testing::WithParamInterface<ResetCase> {};

// Fills the slots of all three groups, resets one group, then triggers events for each. The calls
// that still arrive show which groups survived.
TEST_P(GameManagerSlotResetTest, EmptiesItsGroupOnly)
{
    const ResetCase& c = GetParam();
    FakeScreen screen;
    gm->setCallBackReadChoice(&screen, &FakeScreen::readChoice);
    gm->setCallBackNewQuestion(&screen, &FakeScreen::newQuestion);
    gm->setCallBackRecoveryChoice(&screen, &FakeScreen::recoveryChoice);
    gm->setCallBackUpdateView(&screen, &FakeScreen::updateView);
    gm->setCallBackFooterBatch(&screen, &FakeScreen::footerBatch);
    gm->setCallBackViewAllReset(&screen, &FakeScreen::viewAllReset);
    gm->setCallBackNewCharaMessage(&screen, &FakeScreen::newCharaMessage);
    // Runs after the slots are filled and before any event, so a missing call can be put down to
    // the reset.
    c.reset(gm);
    gm->startScheduleUpdate();
    unlock(1);

    // Conversation: a read entry of the open conversation and a rewind.
    gm->setNowViewType(5);
    // The open conversation must be character 1, the same character as in the entry below, for the
    // read callback to fire.
    gm->setViewRelationId(1);
    // A time one second in the past makes the entry due, so the next tick handles it.
    gm->setActionList({true, 1, 1, now() - 1}, common::READ_TIME);
    tick();
    gm->clearLimeCharaDateInMessage(1, 1);
    // Messenger: a recount with a redraw.
    gm->setNowViewType(3);
    gm->setLimeDateListThread(1);
    settle();
    // Home: a message.
    gm->setNowViewType(1);
    answer(1, 1, "AnswerGood", now() - 10);
    gm->setActionList({true, 1, 2, now() - 1}, common::PUSH_TIME);
    tick();

    // Built in the order of the steps above, as the comparison is ordered. NewQuestion and
    // ViewAllReset are set but appear in no expected list, since these steps do not trigger them.
    std::vector<std::string> expected;
    if (c.conversationKept)
        expected.insert(expected.end(), {"ReadChoice:1", "RecoveryChoice"});
    if (c.messengerKept)
        expected.insert(expected.end(), {"FooterBatch", "UpdateView:1"});
    if (c.homeKept)
        expected.push_back("NewCharaMessage:1");
    EXPECT_EQ(screen.slots(), expected);
    // The screen is a local object, so its remaining slots must be emptied before it is destroyed.
    gm->resetCallBackTarget(&screen);
}

INSTANTIATE_TEST_SUITE_P(Groups, GameManagerSlotResetTest, ::testing::ValuesIn(kResets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, SettingASlotReplacesItsPair)
{
    FakeScreen first;
    FakeScreen second;
    gm->setCallBackRecoveryChoice(&first, &FakeScreen::recoveryChoice);
    gm->setCallBackRecoveryChoice(&second, &FakeScreen::recoveryChoice);
    gm->clearLimeCharaDateInMessage(1, 1);
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls.size(), 1u);

    // A target without a function counts as an empty slot: the earlier pair is gone, and the next
    // event logs a line instead of calling.
    gm->setCallBackRecoveryChoice(&second, nullptr);
    gm->clearLimeCharaDateInMessage(1, 1);
    EXPECT_EQ(second.calls.size(), 1u);
    EXPECT_EQ(log.count("_handlerRecoveryChoice:: non _handler"), 1u);
    gm->resetCallBackTarget(&second);
}

// A screen that leaves empties its own slots, so a message arriving later never reaches a
// screen that is gone, and another screen's slots stay.
TEST_F(GameManagerTest, AScreenThatIsGoneIsNeverCalled)
{
    gm->startScheduleUpdate();
    auto* home = new FakeScreen;
    FakeScreen conversation;
    gm->setCallBackNewCharaMessage(home, &FakeScreen::newCharaMessage);
    gm->setCallBackReadChoice(&conversation, &FakeScreen::readChoice);
    // Must come before the release, while the pointer is still valid. It empties the slots that
    // hold this target and leaves those of the conversation screen.
    gm->resetCallBackTarget(home);
    home->release();

    gm->setNowViewType(1);
    unlock(2);
    answer(2, 1, "AnswerGood", now() - 10);
    gm->setActionList({true, 2, 2, now() - 1}, common::PUSH_TIME);
    tick();
    // The message does reach the home slot and finds it empty; the log line proves that the event
    // was handled and not merely lost.
    EXPECT_EQ(log.count("_handlerNewCharaMessage:: non _handler"), 1u);

    gm->setNowViewType(5);
    gm->setViewRelationId(2);
    gm->setActionList({true, 2, 1, now() - 1}, common::READ_TIME);
    tick();
    EXPECT_EQ(conversation.slots(), (std::vector<std::string>{"ReadChoice:2"}));
    gm->resetCallBackTarget(&conversation);
}

TEST_F(GameManagerTest, HandlersSkipEmptyTargetsWithTheirLogLine)
{
    CallBackHandler empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.call(nullptr, "a non _handler"));
    EXPECT_FALSE(empty.call(nullptr));
    FakeScreen screen;
    // The inner cast turns the FakeScreen method into a member pointer of the base class, and the
    // outer one gives it the handler's function type. The null target alone must make the handler
    // empty.
    CallBackHandler noTarget(static_cast<engine::Ref*>(nullptr), static_cast<CallBackHandler::Function>(
                                                                     static_cast<void (engine::Ref::*)(engine::Ref*)>(
                                                                         &FakeScreen::readChoice)));
    EXPECT_TRUE(noTarget.isEmpty());
    VoidCallBackHandler noFunction(&screen, nullptr);
    EXPECT_TRUE(noFunction.isEmpty());
    EXPECT_FALSE(noFunction.call("b non _handler"));
    EXPECT_EQ(log.count("a non _handler"), 1u);
    EXPECT_EQ(log.count("b non _handler"), 1u);
    // Three calls failed but two lines are expected: a call without a text fails silently. The
    // count matches part of a line, so it covers both the "a" and the "b" text.
    EXPECT_EQ(log.count("non _handler"), 2u);

    VoidCallBackHandler full(&screen, &FakeScreen::footerBatch);
    EXPECT_TRUE(full.call());
    EXPECT_EQ(full.getTarget(), &screen);
    // Emptying the handler clears the stored pair but does not touch the screen, whose one earlier
    // call is still on record.
    full.reset();
    EXPECT_TRUE(full.isEmpty());
    EXPECT_EQ(screen.slots(), (std::vector<std::string>{"FooterBatch"}));
}

} // namespace
} // namespace gametest
