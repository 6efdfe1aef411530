/*
 * Drives an engine scheduler with hand-fed frame times and checks which callbacks ran, and in what
 * order. Nothing runs between calls to update(), so each test registers work, steps the clock and
 * compares a call log or counter. Timers are identified by a key together with a target address;
 * the int targets serve just as addresses.
 */
#include "engine/scheduler/Scheduler.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using engine::Scheduler;

namespace {

void step(Scheduler& s, int frames, float dt)
{
    for (int i = 0; i < frames; ++i)
        s.update(dt);
}

} // namespace

TEST(Scheduler, IntervalDelayRepeatAndOnce)
{
    Scheduler s;
    int target = 0;
    std::vector<std::string> calls;
    // Interval 5, two repeats and delay 1 give three calls in all: at about 1, 6 and 11 s.
    s.schedule([&](float) { calls.push_back("tick"); }, &target, 5.0f, 2, 1.0f, false, "tick");
    s.scheduleOnce([&](float) { calls.push_back("once"); }, &target, 0.5f, "once");
    step(s, 10, 0.1f); // 1.0 s: once at 0.5, tick after its delay
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "tick"}));
    step(s, 50, 0.1f); // 6.0 s
    step(s, 50, 0.1f); // 11.0 s
    step(s, 100, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "tick", "tick", "tick"}));
    EXPECT_FALSE(s.isScheduled("tick", &target));
}

TEST(Scheduler, SchedulingTheSameKeyTwiceUpdatesInPlace)
{
    Scheduler s;
    int target = 0;
    int a = 0, b = 0;
    s.schedule([&](float) { ++a; }, &target, 5.0f, false, "tick");
    // The second call replaces both callback and interval: 40 frames of 0.125 s make exactly 5 s,
    // so b runs five times and a never does.
    s.schedule([&](float) { ++b; }, &target, 1.0f, false, "tick");
    step(s, 40, 0.125f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 5);
    s.unschedule("tick", &target);
    step(s, 40, 0.125f);
    EXPECT_EQ(b, 5);
}

TEST(Scheduler, LongFrameFiresOnceAndPausedTargetsWait)
{
    Scheduler s;
    int target = 0;
    int n = 0;
    s.schedule([&](float) { ++n; }, &target, 5.0f, false, "t");
    // Sixty seconds span twelve intervals of 5 s, yet one update gives one call.
    s.update(60.0f);
    EXPECT_EQ(n, 1);
    s.pauseTarget(&target);
    s.update(60.0f);
    EXPECT_EQ(n, 1);
    s.resumeTarget(&target);
    s.update(5.0f);
    EXPECT_EQ(n, 2);
}

TEST(Scheduler, CallbacksMayUnscheduleThemselvesAndOthers)
{
    Scheduler s;
    int t1 = 0, t2 = 0;
    std::vector<std::string> calls;
    s.schedule([&](float) { calls.push_back("a"); s.unscheduleAllForTarget(&t1); s.unschedule("b", &t2); }, &t1, 0.0f, false, "a");
    s.schedule([&](float) { calls.push_back("b"); }, &t2, 0.0f, false, "b");
    // Interval 0 means once per update. A timer added during an update first runs in the next one;
    // otherwise "new" would appear twice here.
    s.schedule([&](float) { calls.push_back("c"); s.schedule([&](float) { calls.push_back("new"); }, &t2, 0.0f, false, "new"); }, &t2, 0.0f, 0, 0.0f, false, "c");
    s.update(0.016f);
    s.update(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "new"}));
}

TEST(Scheduler, UpdatesRunByPriorityThenTimersThenTheQueue)
{
    Scheduler s;
    int t1 = 0, t2 = 0, t3 = 0;
    std::vector<std::string> calls;
    // Registered in a different order from the expected one, so registration order cannot produce
    // the result.
    s.schedule([&](float) { calls.push_back("timer"); }, &t3, 0.0f, 0, 0.0f, false, "x");
    s.scheduleUpdate(&t1, 5, false, [&](float) { calls.push_back("u5"); });
    s.scheduleUpdate(&t2, -1, false, [&](float) { calls.push_back("u-1"); });
    s.runOnMainThread([&] { calls.push_back("queued"); });
    s.update(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"u-1", "u5", "timer", "queued"}));
}

TEST(Scheduler, MainThreadQueueTakesWorkFromManyThreadsInOrderPerThread)
{
    Scheduler s;
    std::vector<int> seen;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&s, &seen, t] {
            for (int i = 0; i < 100; ++i)
                s.runOnMainThread([&seen, t, i] { seen.push_back(t * 1000 + i); });
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(s.pendingMainThreadCount(), 400u);
    // One update drains the whole queue on this thread, so seen needs no lock. Each value encodes
    // its source: 3042 is item 42 of thread 3.
    s.update(0);
    ASSERT_EQ(seen.size(), 400u);
    int last[4] = {-1, -1, -1, -1};
    for (int v : seen) {
        EXPECT_GT(v % 1000, last[v / 1000]);
        last[v / 1000] = v % 1000;
    }
}
