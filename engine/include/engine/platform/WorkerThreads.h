#pragma once

#include <functional>

namespace engine {

// Detached worker threads, one per job. The count of running jobs lets tests wait for
// every worker (and for the jobs they start) to end.
class WorkerThreads {
public:
    // Starts fn on a new detached thread. Any thread. When no thread can be made, fn runs on
    // the caller's thread before start returns (with a log line). An exception ending fn is
    // logged.
    // While jobs are held (below), fn waits instead, and starts at the next waitAll.
    static void start(std::function<void()> fn);
    // Blocks until no job runs or waits; held jobs are started first, and so are the jobs
    // they start. Tests; any thread but a worker's own.
    static void waitAll();
    // Jobs running or held.
    static int running();
    // Held jobs wait for waitAll instead of starting at once, so a headless script decides
    // when background work happens and sees the same states on every run. Releasing the
    // hold starts the waiting jobs. Main thread.
    static void setHeld(bool held);
    static bool isHeld();
    // True on a thread that start made (while its job runs), false on any other thread,
    // the caller's thread included when a job ran there for want of a thread.
    static bool isWorkerThread();
};

} // namespace engine
