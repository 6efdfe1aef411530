#include "engine/platform/WorkerThreads.h"

#include "engine/base/Log.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

namespace {

struct WorkerState {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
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
    if (--s.running == 0)
        s.idle.notify_all();
}

} // namespace

void WorkerThreads::start(std::function<void()> fn)
{
    auto& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        ++s.running;
    }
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

void WorkerThreads::waitAll()
{
    auto& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    s.idle.wait(lock, [&] { return s.running == 0; });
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
