#include "Common/PointManager.h"
#include "Common/RewardObserver.h"
#include "engine/events/NotificationCenter.h"
#include "support/GameTestSupport.h"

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
    common::RewardObserver::getRewardPoint(2);
    EXPECT_EQ(PointManager::getPoint(), 42);
    PointManager::setAddPoint(-50);
    EXPECT_EQ(PointManager::getPoint(), 42);
    PointManager::setPoint(INT_MAX - 1);
    PointManager::setAddPoint(10);
    EXPECT_EQ(PointManager::getPoint(), INT_MAX);
}

TEST_F(PointManagerTest, TwoThreadsCannotSpendTheSamePoints)
{
    PointManager::setPoint(100);
    std::vector<std::thread> threads;
    std::atomic<int> spent{0};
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
    centre.removeAllObservers(this);
    EXPECT_EQ(posts, 1);
}

} // namespace
