/*
 * Checks the daily bonus card from the shuffle of its six rewards to the grant and the closing.
 * Most tests open the card in the fixture's running scene, tap covers by place, and then read the
 * counters directly from the key-value store, along with the recorded sounds and analytics events.
 * The later ones cover the awkward cases: a change of day while the card is open, a cover with a
 * foreign tag, and a store that cannot be written.
 */
#include "Common/DataManager.h"
#include "DialogFixture.h"
#include "GameDialog/DailyBonusDialog.h"
#include "GameDialog/DailyBonusDialogCreator.h"

#include "support/engine/StoreFileLock.h"

#include "engine/base/Random.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using Dialog::DailyBonusDialog;
using Dialog::DailyBonusDialogCreator;

// Adds shortcuts to the dialog fixture for opening the card, reaching a cover and reading the two
// counters, which count as 0 while their key is absent.
class DailyBonusTest : public gametest::DialogFixture {
protected:
    DailyBonusDialog* openCard() { return open(DailyBonusDialogCreator::createLayer()); }
    static engine::KeyValueStore& kv() { return engine::KeyValueStore::getInstance(); }
    static int points() { return kv().getIntegerForKey("simUserPointCount", 0); }
    static int items() { return kv().getIntegerForKey("simItemStamina", 0); }
    static std::string frameName(engine::Sprite* sprite)
    {
        // Tries the two picture frames and the three amount frames in turn. The "?" returned
        // otherwise equals no expected name, so the comparison fails with a readable value.
        for (const char* name : {"login_item1.png", "login_item2.png", "login_1.png", "login_2.png", "login_3.png"})
            if (sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)))
                return name;
        return "?";
    }
    // Covers are children in order of place, so place 0 is the first child.
    engine::Node* cover(DailyBonusDialog* card, int place) { return card->getCovers()->getChildren()[static_cast<std::size_t>(place)]; }
};

TEST_F(DailyBonusTest, TheShuffleIsAPermutationWithEveryDrawInRange)
{
    // The seeds include 0 and the largest 32-bit signed value, 2147483647, as edge cases for the
    // draw.
    for (long seed : {0L, 1L, 1767225600L, 2147483647L, 42L}) {
        DailyBonusDialog* card = DailyBonusDialog::create();
        ASSERT_NE(card, nullptr);
        card->shuffle(seed);
        // Counts how often each reward turns up. Six draws that each land in 0 to 5 form a
        // permutation exactly when all counts are 1; the draws 0, 1, 2, 3, 4, 4 would give 1, 1,
        // 1, 1, 2, 0. The range is asserted first because the id is used as an index.
        std::array<int, 6> seen{};
        for (int place = 0; place < 6; ++place) {
            const int id = card->rewardAt(place);
            ASSERT_GE(id, 0);
            ASSERT_LT(id, 6);
            ++seen[static_cast<std::size_t>(id)];
        }
        EXPECT_EQ(seen, (std::array<int, 6>{1, 1, 1, 1, 1, 1})) << seed;
    }
}

TEST_F(DailyBonusTest, EachPlaceShowsTheRewardUnderItsCover)
{
    DailyBonusDialog* card = openCard();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->getItemSprites(), nullptr);
    ASSERT_EQ(card->getItemSprites()->getChildrenCount(), 6u);
    for (int place = 0; place < 6; ++place) {
        // The expected names come from the reward itself: picture number 1 with amount 3 means
        // login_item1.png with login_3.png on its first child.
        const DailyBonusDialog::Reward* r = DailyBonusDialog::reward(card->rewardAt(place));
        auto* picture = dynamic_cast<engine::Sprite*>(card->getItemSprites()->getChildren()[static_cast<std::size_t>(place)]);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(frameName(picture), "login_item" + std::to_string(r->pictureNumber) + ".png") << place;
        auto* amount = dynamic_cast<engine::Sprite*>(picture->getChildren().at(0));
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(frameName(amount), "login_" + std::to_string(r->amount) + ".png") << place;
    }
}

TEST_F(DailyBonusTest, TheFirstCoverGrantsItsRewardOnceAndMarksTheDay)
{
    const std::string day = common::DataManager::getInstance()->getDailyBonusDay();
    DailyBonusDialog* card = openCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->bonusDay(), day);
    const DailyBonusDialog::Reward* r = DailyBonusDialog::reward(card->rewardAt(4));
    audio->clearCalls();
    // The first tap decides. The second goes to another cover, and the third calls the handler
    // directly, past the touch handling, so the handler itself has to refuse a second grant.
    tap(cover(card, 4));
    tap(cover(card, 1));
    card->onCover(cover(card, 2), 32);
    // The totals must equal one reward exactly; anything granted by the later covers would raise
    // them.
    EXPECT_EQ(points(), r->points);
    EXPECT_EQ(items(), r->staminaItems);
    EXPECT_TRUE(common::DataManager::getInstance()->isGrantDailyBonus(day));
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/login_item.mp3"});
    const std::vector<std::string> sent = events();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string("DailyBonus/PresentItem/") + r->label), 1);
}

TEST_F(DailyBonusTest, TheCardClosesOnlyOnceTheCoversHaveFaded)
{
    DailyBonusDialog* card = openCard();
    ASSERT_NE(card, nullptr);
    // Closing takes the card out of its parent, which may drop the last reference; this one keeps
    // it valid for the checks after that.
    engine::RefPtr<DailyBonusDialog> keep(card); // looked at after it closed
    tapAt(engine::Vec2(40, 40));
    EXPECT_EQ(card->getParent(), layer) << "no cover tapped yet";
    tap(cover(card, 0));
    // The frames run here add up to 1.0 second at the tap that is refused and to 1.6 seconds at
    // the one that closes the card.
    frame(1.0f);
    tapAt(engine::Vec2(40, 40));
    EXPECT_EQ(card->getParent(), layer) << "the covers are still fading";
    frame(0.3f);
    frame(0.3f);
    EXPECT_TRUE(card->mayClose());
    // Clears the sound of the scratched cover, so that an empty list afterwards speaks for the
    // closing alone.
    audio->clearCalls();
    tapAt(engine::Vec2(40, 40));
    EXPECT_EQ(card->getParent(), nullptr);
    EXPECT_TRUE(effects().empty()) << "no closing sound";
}

TEST_F(DailyBonusTest, EveryOpeningCountsALaunchDay)
{
    // The clock stands still and no cover is tapped, so the counter depends on the openings alone:
    // three cards give 3 and the label "3_day".
    for (int i = 0; i < 3; ++i) {
        DailyBonusDialog* card = openCard();
        ASSERT_NE(card, nullptr);
        card->removeFromParent();
    }
    EXPECT_EQ(kv().getIntegerForKey("simTotalAppLaunch", 0), 3);
    const std::vector<std::string> sent = events();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "AppLaunch/Total/3_day");
}

TEST_F(DailyBonusTest, ACardShownBeforeMidnightGivesThatDaysBonus)
{
    DailyBonusDialog* card = openCard();
    ASSERT_NE(card, nullptr);
    // The card keeps the day it was opened for. After the clock moves on by 24 hours, the tap must
    // mark that day and leave the current one open.
    const std::string shownFor = card->bonusDay();
    clock->advance(24 * 3600);
    tap(cover(card, 3));
    auto* data = common::DataManager::getInstance();
    EXPECT_TRUE(data->isGrantDailyBonus(shownFor));
    EXPECT_FALSE(data->isGrantDailyBonus(data->getDailyBonusDay())) << "the new day's card is still to come";
}

TEST_F(DailyBonusTest, ACoverTagThatIsNoPlaceGrantsNothing)
{
    DailyBonusDialog* card = openCard();
    ASSERT_NE(card, nullptr);
    engine::LogCapture log;
    // The handler tells places apart by tag, and 9 lies outside the six places 0 to 5. The card
    // must log this once and stay scratchable, so the player can still choose.
    cover(card, 0)->setTag(9);
    tap(cover(card, 0));
    EXPECT_TRUE(card->mayScratch());
    EXPECT_EQ(points() + items(), 0);
    EXPECT_EQ(log.count("is no place"), 1u);
}

TEST_F(DailyBonusTest, ARewardThatCannotBeStoredLeavesTheCardForTheNextStart)
{
    DailyBonusDialog* card = openCard();
    ASSERT_NE(card, nullptr);
    engine::LogCapture log;
    {
        // Holds the store's file for this scope alone, so the grant fails while the checks below
        // run with the lock released. The assertion makes sure that the lock was really obtained.
        enginetest::StoreFileLock lock(kv());
        ASSERT_TRUE(lock.held());
        tap(cover(card, 1));
    }
    // The scratch is used up even though neither counter moved. Leaving the day unmarked is what
    // lets the bonus be offered again.
    EXPECT_FALSE(card->mayScratch()) << "the card shows what was under the cover";
    EXPECT_EQ(points() + items(), 0);
    EXPECT_FALSE(common::DataManager::getInstance()->isGrantDailyBonus(card->bonusDay()))
        << "the day is not marked, so the card comes again";
    EXPECT_EQ(log.count("was not stored"), 1u);
}

} // namespace
