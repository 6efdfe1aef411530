#include "engine/platform/WorkerThreads.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

using engine::WorkerThreads;

namespace {

// Holds jobs until opened, so that a test sees them running.
class Gate {
public:
    void wait()
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _cv.wait(lock, [this] { return _open; });
    }
    void open()
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _open = true;
        }
        _cv.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _open = false;
};

TEST(WorkerThreads, CountsRunningJobsAndWaitAllWaitsForEveryOne)
{
    WorkerThreads::waitAll();
    Gate gate;
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
    std::mutex idsMutex;
    std::set<std::thread::id> ids;
    for (int i = 0; i < 5; ++i)
        WorkerThreads::start([&] {
            {
                std::lock_guard<std::mutex> lock(idsMutex);
                ids.insert(std::this_thread::get_id());
            }
            ++started;
            gate.wait();
            ++finished;
        });
    EXPECT_EQ(WorkerThreads::running(), 5);
    while (started < 5)
        std::this_thread::yield();
    EXPECT_EQ(finished, 0);
    gate.open();
    WorkerThreads::waitAll();
    EXPECT_EQ(finished, 5);
    EXPECT_EQ(WorkerThreads::running(), 0);
    EXPECT_EQ(ids.size(), 5u) << "one thread per job";
    EXPECT_EQ(ids.count(std::this_thread::get_id()), 0u);
}

TEST(WorkerThreads, WaitAllCoversJobsStartedByJobs)
{
    std::atomic<int> depthReached{0};
    std::function<void(int)> spawn = [&](int depth) {
        depthReached = std::max(depthReached.load(), depth);
        if (depth < 4)
            WorkerThreads::start([&spawn, depth] { spawn(depth + 1); });
    };
    WorkerThreads::start([&] { spawn(1); });
    WorkerThreads::waitAll();
    EXPECT_EQ(depthReached, 4);
    EXPECT_EQ(WorkerThreads::running(), 0);
}

TEST(WorkerThreads, JobEndedByAnExceptionIsLoggedAndCounted)
{
    engine::LogCapture capture;
    WorkerThreads::start([] { throw std::runtime_error("broken table"); });
    WorkerThreads::waitAll();
    EXPECT_EQ(WorkerThreads::running(), 0);
    EXPECT_EQ(capture.count("broken table"), 1u);
}

TEST(WorkerThreads, WaitAllWithNothingRunningReturnsAtOnce)
{
    WorkerThreads::waitAll();
    WorkerThreads::start(nullptr);
    WorkerThreads::waitAll();
    EXPECT_EQ(WorkerThreads::running(), 0);
}

} // namespace

TEST(WorkerThreads, HeldJobsWaitForWaitAllAndSoDoTheJobsTheyStart)
{
    std::atomic<int> done{0};
    WorkerThreads::setHeld(true);
    WorkerThreads::start([&] {
        ++done;
        WorkerThreads::start([&] { ++done; });
    });
    EXPECT_EQ(WorkerThreads::running(), 1);
    EXPECT_EQ(done.load(), 0);

    WorkerThreads::waitAll();
    EXPECT_EQ(done.load(), 2);
    EXPECT_EQ(WorkerThreads::running(), 0);
    WorkerThreads::setHeld(false);
}

TEST(WorkerThreads, ReleasingTheHoldStartsTheWaitingJobs)
{
    std::atomic<int> done{0};
    WorkerThreads::setHeld(true);
    WorkerThreads::start([&] { ++done; });
    WorkerThreads::setHeld(false);
    EXPECT_FALSE(WorkerThreads::isHeld());
    WorkerThreads::waitAll();
    EXPECT_EQ(done.load(), 1);
}
