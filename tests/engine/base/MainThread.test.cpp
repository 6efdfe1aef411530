/*
 * Checks the rule that engine state is touched from the main thread. Workers are told apart from
 * it, can queue work that a scheduler update then runs there, and abort the process when they call
 * restricted functions directly.
 */
#include "engine/base/MainThread.h"

#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <thread>

namespace {

TEST(MainThread, TheTestsRunOnTheMainThreadAndWorkersDoNot)
{
    EXPECT_TRUE(engine::isMainThread());
    // Starts true so that the false result proves the worker really ran.
    bool onWorker = true;
    std::thread([&] { onWorker = engine::isMainThread(); }).join();
    EXPECT_FALSE(onWorker);
}

TEST(MainThread, AWorkerHandsItsWorkToTheMainThreadThroughTheQueue)
{
    int posts = 0;
    // The address of posts serves as the observer's key. The callback refers to that local, so it
    // is removed before the test returns.
    engine::NotificationCenter::getInstance().addObserver(&posts, "SimCloseLoading", [&](engine::Ref*) { ++posts; });
    std::thread([] {
        engine::Scheduler::getMain()->runOnMainThread(
            [] { engine::NotificationCenter::getInstance().postNotification("SimCloseLoading"); });
    }).join();
    // Joining the worker only guarantees the task is queued; this update runs it and sends the
    // notification.
    engine::Scheduler::getMain()->update(0);
    EXPECT_EQ(posts, 1);
    engine::NotificationCenter::getInstance().removeAllObservers(&posts);
}

// A main-thread-only call as a worker would make it; `prepare` runs on the main thread and
// gives the worker's call.
struct OffMain {
    const char* name;
    std::function<std::function<void()>()> prepare;
};

void PrintTo(const OffMain& call, std::ostream* os)
{
    *os << call.name;
}

class MainThreadDeathTest : public ::testing::TestWithParam<OffMain> {};

TEST_P(MainThreadDeathTest, AWorkerCallIsCaught)
{
#ifdef NDEBUG
    GTEST_SKIP() << "the check is compiled into builds without NDEBUG";
#else
    // This style runs the test program again for the death check instead of continuing from a
    // plain fork, which suits code that starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The expected message matters: a crash for another reason does not pass.
    EXPECT_DEATH(std::thread(GetParam().prepare()).join(), "called off the main thread");
#endif
}

// Null scenes and a missing image path are enough, because the thread check has to stop the call
// first.
INSTANTIATE_TEST_SUITE_P(
    Calls, MainThreadDeathTest,
    ::testing::Values(
        OffMain{"PostNotification",
                [] { return [] { engine::NotificationCenter::getInstance().postNotification("SimShowLoading"); }; }},
        OffMain{"AddChild",
                [] {
                    // Created here on the main thread because Node::create itself fails on a
                    // worker, as the Autorelease row shows. Otherwise that failure would hide
                    // whether addChild is checked.
                    engine::Node* parent = engine::Node::create();
                    engine::Node* child = engine::Node::create();
                    return [parent, child] { parent->addChild(child); };
                }},
        OffMain{"ReplaceScene", [] { return [] { engine::Director::getInstance()->replaceScene(nullptr); }; }},
        OffMain{"Schedule",
                [] { return [] { engine::Scheduler::getMain()->scheduleOnce([](float) {}, nullptr, 0, "off.main"); }; }},
        OffMain{"TextureLoad", [] { return [] { engine::TextureCache::getInstance()->addImage("no/such.png"); }; }},
        OffMain{"Autorelease", [] { return [] { engine::Node::create(); }; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
