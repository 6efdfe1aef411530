/*
 * Tests the point balance that PointManager keeps in KeyValueStore: spending, adding, setting and
 * the update notification. The balance stays between 0 and INT_MAX, and the return value tells a
 * caller whether the change took effect. Further tests hold the store's file locked and let
 * several threads spend at once, since a spend must check and lower the balance as one step.
 */
#include "Common/PointManager.h"
#include "Common/RewardObserver.h"
#include "engine/events/NotificationCenter.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "support/GameTestSupport.h"
#include "support/engine/StoreFileLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <thread>
#include <vector>

namespace {

using common::PointManager;

class PointManagerTest : public ::testing::Test {
protected:
    gametest::ScopedStore store;
};

TEST_F(PointManagerTest, SpendingNeverGoesBelowZero)
{
    struct Case {
        int balance;
        int amount;
        bool spent;
        int after;
    };
    // Spending the whole balance is allowed, one point more is refused. Spending 0 succeeds
    // without a change, and a negative amount is refused, so it cannot be used to add points.
    const std::vector<Case> cases = {
        {100, 100, true, 0}, {100, 101, false, 100}, {100, 0, true, 100}, {100, 30, true, 70},
        {0, 1, false, 0},    {5, -3, false, 5},
    };
    for (const Case& c : cases) {
        PointManager::setPoint(c.balance);
        EXPECT_EQ(PointManager::setUsePoint(c.amount), c.spent) << c.balance << " - " << c.amount;
        EXPECT_EQ(PointManager::getPoint(), c.after) << c.balance << " - " << c.amount;
    }
}

TEST_F(PointManagerTest, SettingAndAdding)
{
    EXPECT_EQ(PointManager::getPoint(), 0);
    PointManager::setPoint(-5);
    EXPECT_EQ(PointManager::getPoint(), 0);
    PointManager::setAddPoint(40);
    // The reward goes into the same balance: 40 + 2 = 42.
    common::RewardObserver::getRewardPoint(2);
    EXPECT_EQ(PointManager::getPoint(), 42);
    EXPECT_FALSE(PointManager::setAddPoint(-50));
    EXPECT_EQ(PointManager::getPoint(), 42);
    // One below the limit, so adding 10 would overflow an int. The balance stops at INT_MAX and
    // the call still reports success.
    PointManager::setPoint(INT_MAX - 1);
    EXPECT_TRUE(PointManager::setAddPoint(10));
    EXPECT_EQ(PointManager::getPoint(), INT_MAX);
    EXPECT_TRUE(PointManager::setAddPoint(INT_MAX));
    EXPECT_EQ(PointManager::getPoint(), INT_MAX);
}

TEST_F(PointManagerTest, NeverNegative)
{
    auto& kv = engine::KeyValueStore::getInstance();
    kv.setIntegerForKey("simUserPointCount", -7); // not written by the game, read as 0
    EXPECT_EQ(PointManager::getPoint(), 0);
    EXPECT_FALSE(PointManager::setUsePoint(1));
    EXPECT_TRUE(PointManager::setUsePoint(0));
    // The stored -7 counts as 0 here too, so the result is 3 and not -4.
    EXPECT_TRUE(PointManager::setAddPoint(3));
    EXPECT_EQ(PointManager::getPoint(), 3);
    EXPECT_TRUE(PointManager::setPoint(-1));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(kv.getIntegerForKey("simUserPointCount", -1), 0);
}

// With the store's file held by another connection, nothing can be stored: a spend is refused
// (so no item may be handed over) and a grant reports that it did not land; the balance stays.
TEST_F(PointManagerTest, ASpendOrGrantThatIsNotStoredFailsAndChangesNothing)
{
    PointManager::setPoint(100);
    engine::LogCapture log;
    {
        enginetest::StoreFileLock lock(engine::KeyValueStore::getInstance());
        ASSERT_TRUE(lock.held());
        EXPECT_FALSE(PointManager::setUsePoint(30));
        EXPECT_EQ(PointManager::getPoint(), 100);
        EXPECT_FALSE(PointManager::setAddPoint(2));
        EXPECT_FALSE(common::RewardObserver::getRewardPoint(2));
        EXPECT_FALSE(PointManager::setPoint(5));
        EXPECT_EQ(PointManager::getPoint(), 100);
        EXPECT_FALSE(PointManager::setUsePoint(101)) << "too few points, locked or not";
        EXPECT_TRUE(PointManager::setAddPoint(0)) << "nothing to store";
    }
    EXPECT_TRUE(log.contains("KeyValueStore:"));
    EXPECT_EQ(PointManager::getPoint(), 100);
    // The same spend that was refused under the lock now goes through, 100 - 30 = 70.
    EXPECT_TRUE(PointManager::setUsePoint(30));
    EXPECT_EQ(PointManager::getPoint(), 70);
}

TEST_F(PointManagerTest, TwoThreadsCannotSpendTheSamePoints)
{
    PointManager::setPoint(100);
    std::vector<std::thread> threads;
    std::atomic<int> spent{0};
    // Four threads each try ten spends of 5, which asks for 200 points out of 100. Exactly 20 of
    // the 40 tries may succeed; more would mean that two threads used the same points.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10; ++i)
                if (PointManager::setUsePoint(5))
                    ++spent;
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(spent.load(), 20);
    EXPECT_EQ(PointManager::getPoint(), 0);
}

TEST_F(PointManagerTest, PostsPointUpdate)
{
    int posts = 0;
    auto& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, "point_update", [&](engine::Ref* object) {
        EXPECT_EQ(object, nullptr);
        ++posts;
    });
    PointManager::postPointUpdateNotification();
    // The observer captures a local by reference, so it has to be removed before the test returns.
    centre.removeAllObservers(this);
    EXPECT_EQ(posts, 1);
}

} // namespace
