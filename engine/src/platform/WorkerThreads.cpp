#include "engine/platform/WorkerThreads.h"

#include "engine/base/Log.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

namespace {

struct WorkerState {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
    bool held = false;
    std::vector<std::function<void()>> waiting;
};

thread_local bool onWorker = false;

WorkerState& state()
{
    static WorkerState* s = new WorkerState; // detached workers may outlive static destruction
    return *s;
}

void finishJob()
{
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    --s.running;
    // waitAll also wakes when only held jobs are left.
    s.idle.notify_all();
}

// Runs a counted job on a thread of its own.
void launch(std::function<void()> fn)
{
    auto job = std::make_shared<std::function<void()>>(std::move(fn));
    auto run = [job]() {
        try {
            if (*job)
                (*job)();
        } catch (const std::exception& e) {
            log("WorkerThreads: job ended by an exception: %s", e.what());
        } catch (...) {
            log("WorkerThreads: job ended by an exception");
        }
        finishJob();
    };
    try {
        std::thread([run] {
            onWorker = true;
            run();
        }).detach();
    } catch (const std::system_error& e) {
        // No thread to be had: the job still runs, on the caller's thread, rather than being lost.
        log("WorkerThreads: cannot start a thread (%s); running the job here", e.what());
        run();
    }
}

} // namespace

void WorkerThreads::start(std::function<void()> fn)
{
    auto& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        ++s.running;
        if (s.held) {
            s.waiting.push_back(std::move(fn));
            return;
        }
    }
    launch(std::move(fn));
}

void WorkerThreads::waitAll()
{
    auto& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    for (;;) {
        std::vector<std::function<void()>> jobs;
        jobs.swap(s.waiting);
        if (!jobs.empty()) {
            lock.unlock();
            for (auto& job : jobs)
                launch(std::move(job));
            lock.lock();
        }
        // A running job may start another; while held, it waits here for the next round.
        s.idle.wait(lock, [&] { return s.running == static_cast<int>(s.waiting.size()); });
        if (s.waiting.empty())
            return;
    }
}

void WorkerThreads::setHeld(bool held)
{
    auto& s = state();
    std::vector<std::function<void()>> jobs;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.held = held;
        if (!held)
            jobs.swap(s.waiting);
    }
    for (auto& job : jobs)
        launch(std::move(job));
}

bool WorkerThreads::isHeld()
{
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.held;
}

bool WorkerThreads::isWorkerThread()
{
    return onWorker;
}

int WorkerThreads::running()
{
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.running;
}

} // namespace engine
