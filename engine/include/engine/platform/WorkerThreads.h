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
    static void start(std::function<void()> fn);
    // Blocks until no job runs. Tests; any thread but a worker's own.
    static void waitAll();
    static int running();
    // True on a thread that start made (while its job runs), false on any other thread,
    // the caller's thread included when a job ran there for want of a thread.
    static bool isWorkerThread();
};

} // namespace engine
