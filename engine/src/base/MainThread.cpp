#include "engine/base/MainThread.h"

#include "engine/base/Log.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace engine {

namespace {

std::atomic<std::thread::id>& mainThreadId()
{
    static std::atomic<std::thread::id> id{std::this_thread::get_id()};
    return id;
}

// Taken during static initialisation, on the thread that starts the process.
[[maybe_unused]] const bool kTaken = (mainThreadId(), true);

} // namespace

bool isMainThread()
{
    return mainThreadId().load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void setMainThread()
{
    mainThreadId().store(std::this_thread::get_id(), std::memory_order_relaxed);
}

namespace detail {

void calledOffMainThread(const char* function)
{
    log("%s: called off the main thread", function);
    std::abort();
}

} // namespace detail

} // namespace engine
