#pragma once

// Which thread is the main one, and a debug check for calls that belong on it.

namespace engine {

// Whether the caller runs on the main thread: the thread that started the process (it runs
// the static initialisers), or the one that called setMainThread() last. Any thread.
bool isMainThread();
// Makes the calling thread the main one (for a host whose frame loop runs on a thread of its
// own). Call it before anything else of the engine runs.
void setMainThread();

namespace detail {
// Logs "<function>: called off the main thread" and aborts.
[[noreturn]] void calledOffMainThread(const char* function);
} // namespace detail

} // namespace engine

// In builds without NDEBUG (Debug and the sanitizer builds), a call of a main-thread-only
// function from another thread writes one log line and aborts; in release builds it is
// nothing. Workers hand their results over with Scheduler::runOnMainThread.
#ifndef NDEBUG
#define ENGINE_ASSERT_MAIN_THREAD()                                                                                    \
    do {                                                                                                               \
        if (!::engine::isMainThread())                                                                                 \
            ::engine::detail::calledOffMainThread(__PRETTY_FUNCTION__);                                                \
    } while (false)
#else
#define ENGINE_ASSERT_MAIN_THREAD()                                                                                    \
    do {                                                                                                               \
    } while (false)
#endif
