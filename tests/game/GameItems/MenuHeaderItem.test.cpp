/*
 * Checks a header that shows stamina as lit pictures with a countdown to the next point, and whose
 * buttons call handlers on a screen object. The pure rule is tested first with a table of times;
 * the fixture then runs the real item against a clock the tests control. What is stored is a value
 * and an anchor time, and the present value follows from the seconds since that anchor. The stored
 * pair must therefore be seeded before the header enters the layer. Frames and clock move
 * separately, which lets a test skip seconds or turn time back.
 */
#include "GameItems/MenuHeaderItem.h"
#include "GameItems/MenuHeaderItemCreator.h"
#include "WidgetTest.h"

#include "Common/DataManager.h"
#include "Common/PointManager.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "support/engine/StoreFileLock.h"

#include <climits>
#include <ostream>

namespace {

using MainMenu::MenuHeaderItem;

// One row of the table: the stored state and the age of its anchor go in, and the value, the
// seconds into the next point, the full flag and the countdown text are expected back.
struct StaminaCase {
    const char* name;
    int max;
    int stored;
    int anchorFromNow; // anchor - now
    int value;
    int elapsed;
    bool full;
    const char* text;
};

// GoogleTest finds this overload by argument type and prints the row's name on a failure, instead
// of the bytes of the struct.
void PrintTo(const StaminaCase& c, std::ostream* os)
{
    *os << c.name;
}

class StaminaRuleTest : public ::testing::TestWithParam<StaminaCase> {};

TEST_P(StaminaRuleTest, CountsOnePointPerFifteenSecondsUpToTheMaximum)
{
    const StaminaCase& c = GetParam();
    const std::int64_t now = 1767225600;
    // Elapsed seconds divided by 15 give the points, and the rest counts towards the next one.
    // With 3 stored and 47 s gone that is 3 points and 2 s: value 6, elapsed 2, and 15 - 2 = 13 s
    // left.
    const MenuHeaderItem::Stamina s = MenuHeaderItem::computeStamina(c.max, c.stored, now + c.anchorFromNow, now);
    EXPECT_EQ(s.value, c.value);
    EXPECT_EQ(s.elapsed, c.elapsed);
    EXPECT_EQ(s.full, c.full);
    EXPECT_EQ(MenuHeaderItem::countdownText(s), c.text);
}

// At the maximum the rest is dropped: 75 s give 5 points, 3 becomes 8, elapsed is 0 and the text
// is "00:00". An anchor in the future counts as no time passed. The row with INT_MIN lies
// 2147483648 s back, one more than a 32-bit int holds, so the difference needs the wider type. The
// names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaminaRuleTest,
    ::testing::Values(StaminaCase{"ThreePlus47Seconds", 8, 3, -47, 6, 2, false, "00:13"},
                      StaminaCase{"JustAnchored", 8, 3, 0, 3, 0, false, "00:15"},
                      StaminaCase{"OneSecondBeforeFull", 8, 3, -74, 7, 14, false, "00:01"},
                      StaminaCase{"FullAt75Seconds", 8, 3, -75, 8, 0, true, "00:00"},
                      StaminaCase{"LongAgo", 8, 0, -100000, 8, 0, true, "00:00"},
                      StaminaCase{"EmptyAndJustSpent", 8, 0, -1, 0, 1, false, "00:14"},
                      StaminaCase{"SixteenMaximum", 16, 12, -20, 13, 5, false, "00:10"},
                      StaminaCase{"AboveTheMaximumIsFull", 8, 12, 0, 8, 0, true, "00:00"},
                      // The clock set back before the anchor: no time has passed.
                      StaminaCase{"ClockSetBack", 8, 3, 47, 3, 0, false, "00:15"},
                      StaminaCase{"ClockSetBackFarAtZero", 8, 0, 100000000, 0, 0, false, "00:15"},
                      StaminaCase{"NegativeStoredCountsAsZero", 8, -40, -15, 1, 0, false, "00:15"},
                      StaminaCase{"AnchorAtTheIntLimits", 8, 3, INT_MIN, 8, 0, true, "00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Stands for the home screen's handlers.
struct Screen : engine::Ref {
    void help(engine::Ref* node) { helpTags.push_back(dynamic_cast<engine::Node*>(node)->getTag()); }
    void reservation() { ++reservations; }
    void limeMesse() { ++messengers; }
    void useItem() { ++useItems; }
    void movieBtn() { ++movies; }
    std::vector<int> helpTags;
    int reservations = 0;
    int messengers = 0;
    int useItems = 0;
    int movies = 0;
};

class MenuHeaderTest : public gametest::WidgetTest {
protected:
    // Writes the stored state that the header reads on entering, so it has to run before open(). A
    // negative anchorFromNow puts the anchor in the past: -47 means that 47 s have already
    // counted.
    void seed(int max, int stored, int anchorFromNow)
    {
        data->setStaminaMax(max);
        data->setNowStamina(stored);
        data->setStaminaRecoveryTime(static_cast<int>(clock->now() + anchorFromNow));
    }
    // Sets all five handlers before the header joins the layer. A second call makes a new header
    // and moves the member on to it, which is how the tests play a later visit; the former one has
    // to be removed first.
    MenuHeaderItem* open()
    {
        header = MainMenu::MenuHeaderItemCreator::createUi();
        EXPECT_NE(header, nullptr);
        if (!header)
            return nullptr;
        header->setCallBackHelp(&screen, &Screen::help);
        header->setCallBackReservation(&screen, &Screen::reservation);
        header->setCallBackLimeMesse(&screen, &Screen::limeMesse);
        header->setCallBackUseItem(&screen, &Screen::useItem);
        header->setCallBackMovieBtn(&screen, &Screen::movieBtn);
        header->setPosition(0, 1136 - 150);
        layer->addChild(header);
        return header;
    }
    std::string label() const { return header->getStatusTimeLabel()->getString(); }
    // Lit pictures per slot: "1" first tier, "2" both tiers, "." none.
    std::string slots() const
    {
        std::string out;
        for (engine::Node* slot : header->getStatusPowerBack()->getChildren()) {
            const auto& pics = slot->getChildren();
            out += pics[1]->isVisible() ? '2' : pics[0]->isVisible() ? '1' : '.';
        }
        return out;
    }
    int storedStamina() const { return data->getNowStamina(); }
    // Gives the anchor relative to the clock, so -2 means that 2 s of the next point have passed
    // and 0 that it has just begun.
    std::int64_t storedAnchorFromNow() { return data->getStaminaRecoveryTime() - clock->now(); }
    engine::Node* button(const char* name) const { return header->getChildByName(name); }

    common::DataManager* data = common::DataManager::getInstance();
    Screen screen;
    MenuHeaderItem* header = nullptr;
};

TEST_F(MenuHeaderTest, EnteringBringsTheStoredStaminaUpToDate)
{
    seed(8, 3, -47);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(slots(), "111111..");
    EXPECT_EQ(label(), "00:13");
    EXPECT_EQ(storedStamina(), 6);
    // The three points used up 45 of the 47 s, so the anchor moved forward by 45 and not to the
    // present. Setting it to now would lose the 2 s already waited.
    EXPECT_EQ(storedAnchorFromNow(), -2);
    EXPECT_TRUE(header->isCountdownRunning());

    runSeconds(12);
    EXPECT_EQ(label(), "00:01");
    EXPECT_EQ(storedStamina(), 6) << "nothing is stored between points";
    // The 13th second completes the 15 begun before entering. Value and anchor are stored
    // together, and the next countdown starts in full.
    runSeconds(1);
    EXPECT_EQ(label(), "00:15");
    EXPECT_EQ(storedStamina(), 7);
    EXPECT_EQ(storedAnchorFromNow(), 0);
    EXPECT_EQ(slots(), "1111111.");
}

TEST_F(MenuHeaderTest, APointWhoseSecondNoTickSawIsStoredAtTheNextTick)
{
    seed(8, 3, 0);
    ASSERT_NE(open(), nullptr);
    // This moves the clock alone; the frame below then brings a single tick. The point is worth 15
    // of the 17 s, and the other 2 stay in the anchor.
    clock->advance(17); // a long frame: the tick sees second 17, not 15
    frame(1.0f);
    EXPECT_EQ(storedStamina(), 4);
    EXPECT_EQ(storedAnchorFromNow(), -2);
    EXPECT_EQ(slots(), "1111....");
    EXPECT_EQ(label(), "00:13");
}

TEST_F(MenuHeaderTest, EnteringLongAfterTheAnchorIsFullWithoutCountdown)
{
    seed(8, 3, -75);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(slots(), "11111111");
    EXPECT_EQ(label(), "00:00");
    EXPECT_EQ(storedStamina(), 8);
    // At full there is no point under way, so the anchor is brought to now and the old waiting
    // time is dropped.
    EXPECT_EQ(storedAnchorFromNow(), 0);
    EXPECT_FALSE(header->isCountdownRunning());
    // On entering full the countdown is already reported as stopped, but its schedule lasts until
    // the first tick finds nothing to count.
    runSeconds(1);
    EXPECT_FALSE(header->isScheduled("MenuHeaderItem::__statusCountDown")) << "the first tick stops it";
}

TEST_F(MenuHeaderTest, ATapAtFullStartsTheCountdownAndFifteenSecondsRefillIt)
{
    seed(8, 8, -1000);
    ASSERT_NE(open(), nullptr);
    runSeconds(3);
    // Spending at full starts a new countdown from this moment. The time spent waiting at full
    // must not count, or the point would come back at once.
    header->tapCharaPowerUpdate();
    EXPECT_EQ(storedStamina(), 7);
    EXPECT_EQ(storedAnchorFromNow(), 0);
    EXPECT_EQ(slots(), "1111111.");
    EXPECT_TRUE(header->isCountdownRunning());
    runSeconds(1);
    EXPECT_EQ(label(), "00:14");
    runSeconds(14);
    EXPECT_EQ(label(), "00:00");
    EXPECT_EQ(storedStamina(), 8);
    EXPECT_FALSE(header->isCountdownRunning());
    EXPECT_EQ(slots(), "11111111");
}

TEST_F(MenuHeaderTest, TapsDuringTheCountdownKeepThePointUnderWay)
{
    seed(8, 3, 0);
    ASSERT_NE(open(), nullptr);
    runSeconds(10);
    EXPECT_EQ(label(), "00:05");
    // Two taps take 3 down to 1, while the anchor keeps its age of 10 s. The next point is still
    // due in 5 s, so tapping does not make the wait longer.
    header->tapCharaPowerUpdate();
    header->tapCharaPowerUpdate();
    EXPECT_EQ(storedStamina(), 1);
    EXPECT_EQ(storedAnchorFromNow(), -10);
    runSeconds(1);
    EXPECT_EQ(label(), "00:04");
    EXPECT_EQ(slots(), "1.......");
}

TEST_F(MenuHeaderTest, TheLastPointAsksForTheVideoButtonOnceAndZeroSpendsNothing)
{
    seed(8, 2, 0);
    ASSERT_NE(open(), nullptr);
    header->tapCharaPowerUpdate();
    EXPECT_EQ(screen.movies, 0);
    // Takes the last point, from 1 to 0, and this step asks for the video button. The tap after it
    // finds nothing to spend, so it changes neither the value nor the count of calls.
    header->tapCharaPowerUpdate();
    EXPECT_EQ(screen.movies, 1);
    header->tapCharaPowerUpdate();
    EXPECT_EQ(screen.movies, 1);
    EXPECT_EQ(storedStamina(), 0);
    EXPECT_EQ(slots(), "........");
}

TEST_F(MenuHeaderTest, SixteenPointsLightTheSecondTier)
{
    // Twelve points fill the first tier with 8 and the second with the other 4.
    seed(16, 12, 0);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(slots(), "22221111");
    header->setStatusPowerMax();
    EXPECT_EQ(slots(), "22222222");
    EXPECT_EQ(storedStamina(), 16);
}

TEST_F(MenuHeaderTest, SettingTheClockBackNeverStoresANegativeStaminaOrALongCountdown)
{
    seed(8, 2, -7);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(label(), "00:08");
    // The anchor is now almost an hour ahead of the clock. Each turn of the loop sets the clock
    // back another minute, so every tick meets an anchor in the future.
    clock->advance(-3600);
    for (int i = 0; i < 40; ++i) {
        frame(1.0f);
        ASSERT_GE(storedStamina(), 0);
        // Compares text, which gives the order of time here because minutes and seconds have two
        // digits each.
        ASSERT_LE(label(), "00:15");
        clock->advance(-60);
    }
    // The last turn moved the clock after its tick, so one more frame is needed for the anchor to
    // follow.
    frame(1.0f);
    EXPECT_EQ(storedStamina(), 2) << "going back in time neither takes points nor gives them";
    EXPECT_EQ(storedAnchorFromNow(), 0) << "the anchor follows the clock back";
    EXPECT_EQ(label(), "00:15");
    runSeconds(15);
    EXPECT_EQ(storedStamina(), 3);

    // Back from the background with the clock behind the anchor.
    data->setStaminaRecoveryTime(static_cast<int>(clock->now() + 500));
    // The same notification as on a return from the background. It must correct an anchor in the
    // future at once, without waiting for a tick.
    engine::NotificationCenter::getInstance().postNotification("SimMenuHeaderItem");
    EXPECT_EQ(label(), "00:15");
    EXPECT_EQ(storedStamina(), 3);
    EXPECT_EQ(storedAnchorFromNow(), 0);
}

TEST_F(MenuHeaderTest, ComingBackFromTheBackgroundCountsTheTimeAway)
{
    seed(8, 0, 0);
    ASSERT_NE(open(), nullptr);
    clock->advance(50); // away, no frames
    // No frame has run, so the notification alone does the counting: 50 s are 3 points and 5 s,
    // which leaves 10 on the label.
    engine::NotificationCenter::getInstance().postNotification("SimMenuHeaderItem");
    EXPECT_EQ(storedStamina(), 3);
    EXPECT_EQ(label(), "00:10");
    EXPECT_EQ(slots(), "111.....");
}

TEST_F(MenuHeaderTest, TheRefillStopsTheCountdown)
{
    seed(12, 1, -5);
    ASSERT_NE(open(), nullptr);
    header->setStatusPowerMax();
    EXPECT_EQ(label(), "00:00");
    EXPECT_EQ(storedStamina(), 12);
    EXPECT_EQ(storedAnchorFromNow(), 0);
    EXPECT_FALSE(header->isCountdownRunning());
    // Unlike on entering with full stamina, the refill removes the schedule at once and needs no
    // further tick.
    EXPECT_FALSE(header->isScheduled("MenuHeaderItem::__statusCountDown"));
    EXPECT_EQ(slots(), "22221111");
}

TEST_F(MenuHeaderTest, TheGiftComesAtTheTenthPressOnceEver)
{
    seed(8, 8, 0);
    ASSERT_NE(open(), nullptr);
    engine::Node* gift = header->getReservationItemBtn();
    ASSERT_NE(gift, nullptr);
    // Nine presses must leave no trace, neither sound nor points nor a call, as the gift comes
    // with the tenth.
    for (int i = 0; i < 9; ++i)
        tap(gift);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(common::PointManager::getPoint(), 0);
    EXPECT_EQ(screen.reservations, 0);
    tap(gift);
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/button00.mp3"});
    EXPECT_EQ(common::PointManager::getPoint(), 20);
    EXPECT_TRUE(data->receivedReservationPrivilege());
    EXPECT_EQ(screen.reservations, 1);
    for (int i = 0; i < 20; ++i)
        tap(gift);
    EXPECT_EQ(common::PointManager::getPoint(), 20);
    EXPECT_EQ(screen.reservations, 1);

    // A later visit to the home screen: the gift is gone for good.
    layer->removeChild(header);
    // The new header starts its own count, so ten presses would be enough again. The flag stored
    // with the gift is what holds it back.
    ASSERT_NE(open(), nullptr);
    for (int i = 0; i < 10; ++i)
        tap(header->getReservationItemBtn());
    EXPECT_EQ(common::PointManager::getPoint(), 20);
    EXPECT_EQ(screen.reservations, 1);
}

TEST_F(MenuHeaderTest, AGiftThatCannotBeStoredIsNotGivenAndTheNextPressTriesAgain)
{
    seed(8, 8, 0);
    ASSERT_NE(open(), nullptr);
    engine::Node* gift = header->getReservationItemBtn();
    {
        // While this lock lives the store cannot write. The inner scope ends it before the retry
        // below.
        enginetest::StoreFileLock lock(engine::KeyValueStore::getInstance());
        ASSERT_TRUE(lock.held());
        engine::LogCapture log;
        for (int i = 0; i < 10; ++i)
            tap(gift);
        EXPECT_TRUE(log.contains("MenuHeaderItem::__onReservationItem: the gift could not be stored"));
        EXPECT_EQ(screen.reservations, 0);
    }
    // Points and flag stay untouched together; points without the flag could be collected a second
    // time.
    EXPECT_EQ(common::PointManager::getPoint(), 0);
    EXPECT_FALSE(data->receivedReservationPrivilege());
    // One further press is enough: the ten already made still count, and the visit does not have
    // to start over.
    tap(gift);
    EXPECT_EQ(common::PointManager::getPoint(), 20);
    EXPECT_TRUE(data->receivedReservationPrivilege());
    EXPECT_EQ(screen.reservations, 1);
}

TEST_F(MenuHeaderTest, ThePressCountStartsAgainOnEveryVisit)
{
    seed(8, 8, 0);
    ASSERT_NE(open(), nullptr);
    for (int i = 0; i < 9; ++i)
        tap(header->getReservationItemBtn());
    layer->removeChild(header);
    ASSERT_NE(open(), nullptr);
    tap(header->getReservationItemBtn());
    // Nine presses before and one now do not add up to ten, because the count belongs to the
    // header object and is not stored.
    EXPECT_EQ(screen.reservations, 0);
    EXPECT_EQ(header->getGiftPressCount(), 1);
}

TEST_F(MenuHeaderTest, TheButtonsCallTheScreen)
{
    seed(8, 8, 0);
    ASSERT_NE(open(), nullptr);
    tap(button("helpButton"));
    EXPECT_EQ(screen.helpTags, std::vector<int>{1});
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/button00.mp3"});
    audio->clearCalls();
    // This button plays no sound, unlike the other two. The calls are cleared before it so that
    // each check sees the sounds of its own taps.
    tap(button("limeButton"));
    EXPECT_EQ(screen.messengers, 1);
    EXPECT_TRUE(effects().empty());
    tap(button("useItemButton"));
    EXPECT_EQ(screen.useItems, 1);
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/button00.mp3"});
}

TEST_F(MenuHeaderTest, ButtonsWithoutHandlersOnlyLog)
{
    // One point is stored so that the tap on the character below spends the last one and reaches
    // the missing video handler.
    seed(8, 1, 0);
    // Built by hand because open() would set the handlers that must be absent here.
    header = MainMenu::MenuHeaderItemCreator::createUi();
    ASSERT_NE(header, nullptr);
    layer->addChild(header);
    engine::LogCapture log;
    tap(button("helpButton"));
    tap(button("limeButton"));
    tap(button("useItemButton"));
    header->tapCharaPowerUpdate();
    EXPECT_EQ(log.count("__onHelp:: non _handlerHelp"), 1u);
    EXPECT_EQ(log.count("__onLimeMesse:: non _handlerLimeMesse"), 1u);
    EXPECT_EQ(log.count("__onUseItem:: non _handlerUseItem"), 1u);
    EXPECT_EQ(log.count("tapCharaPowerUpdate:: non _handlerMovieBtn"), 1u);
}

TEST_F(MenuHeaderTest, TheMessengerEffectPlaysItsSoundAndTimeline)
{
    seed(8, 8, 0);
    ASSERT_NE(open(), nullptr);
    header->callLimeMesse();
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/lime.mp3"});
    EXPECT_EQ(header->getAnimationManager()->getRunningSequenceName(), "limeBtDownTimeline");
}

TEST_F(MenuHeaderTest, LeavingStopsTheCountdownAndTheObserver)
{
    seed(8, 3, 0);
    ASSERT_NE(open(), nullptr);
    // Keeps the header alive after its removal, so that the missing reactions come from its having
    // stopped and not from its being destroyed.
    engine::RefPtr<MenuHeaderItem> kept(header);
    auto& center = engine::NotificationCenter::getInstance();
    EXPECT_EQ(center.observerCount("SimMenuHeaderItem"), 1u);
    layer->removeChild(header);
    EXPECT_EQ(center.observerCount("SimMenuHeaderItem"), 0u);
    // Thirty seconds would be worth two points, yet the stored 3 stays. The time is not lost,
    // since the anchor is still there to be counted from on the next visit.
    runSeconds(30);
    EXPECT_EQ(storedStamina(), 3) << "away from the home screen nothing counts";
}

} // namespace
