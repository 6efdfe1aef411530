#include "engine/events/NotificationCenter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::NotificationCenter;

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override { NotificationCenter::getInstance().reset(); }
    NotificationCenter& nc = NotificationCenter::getInstance();
};

TEST_F(NotificationCenterTest, DeliversInOrderOnceAndByName)
{
    int a = 0, b = 0;
    std::vector<std::string> calls;
    nc.addObserver(&a, "SimShowLoading", [&](engine::Ref*) { calls.push_back("a"); });
    nc.addObserver(&a, "SimShowLoading", [&](engine::Ref*) { calls.push_back("dup"); });
    nc.addObserver(&b, "SimShowLoading", [&](engine::Ref*) { calls.push_back("b"); });
    nc.addObserver(&b, "SimCloseLoading", [&](engine::Ref*) { calls.push_back("close"); });
    nc.postNotification("SimShowLoading");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(nc.removeAllObservers(&b), 2);
    nc.postNotification("SimCloseLoading");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(NotificationCenterTest, MutationDuringPost)
{
    int a = 0, b = 0, c = 0;
    std::vector<std::string> calls;
    nc.addObserver(&a, "n", [&](engine::Ref*) {
        calls.push_back("a");
        nc.removeObserver(&b, "n");                                        // not called afterwards
        nc.addObserver(&c, "n", [&](engine::Ref*) { calls.push_back("c"); }); // from the next post
        nc.removeObserver(&a, "n");                                        // itself
    });
    nc.addObserver(&b, "n", [&](engine::Ref*) { calls.push_back("b"); });
    nc.postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    nc.postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(nc.observerCount("n"), 1u);
}

TEST_F(NotificationCenterTest, NestedPostsAndRemovalOfLaterObserver)
{
    int a = 0, b = 0;
    std::vector<std::string> calls;
    nc.addObserver(&a, "outer", [&](engine::Ref*) { calls.push_back("outer"); nc.postNotification("inner"); });
    nc.addObserver(&b, "inner", [&](engine::Ref*) { calls.push_back("inner"); nc.removeAllObservers(&a); });
    nc.postNotification("outer");
    nc.postNotification("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}
