#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace engine {

// The key-value store of progress and settings, on SQLite. Keys are byte-exact (a leading
// blank is part of the key). A get of an absent key returns the given default; hasKey tells
// absent from false or 0. Every set is committed when it returns (one transaction per set) and
// survives a crash or kill of the process, though not a power cut; inside a Batch the sets are
// committed together when it ends.
// Thread-safe: a Batch holds the store for its thread; calls from other threads wait.
// Failures (disk full, unreadable file, the file locked by another connection) are logged:
// a set then returns false and has stored nothing, a get returns the default.
//
// Waiting for another connection: while another connection (another process, or a second
// store on the same file) holds the file's write lock, a call tries again until its thread's
// wait limit has passed, then fails. The limit is MAIN_THREAD_WAIT_MS on the main thread and
// on every thread that is no engine worker, so a held file costs a frame loop at most a
// quarter second; it is WORKER_WAIT_MS on WorkerThreads jobs, whose writes are the message
// schedule and the new game (a lost one breaks progress) and which hold up no frame. Between
// tries the store is let go, so a waiting worker does not hold up the main thread's calls.
// A Batch waits so only to begin, before it holds the store; once begun it holds the file's
// lock, so other threads wait for it no longer than its own sets take.
class KeyValueStore {
public:
    static KeyValueStore& getInstance();

    // Opens (creating) the store file. Used before any open, the store opens writable
    // folder + "UserDefault.sqlite" by itself; after close() it stays closed until opened.
    // Closes any store open before. A file that cannot be used as this build's store (no
    // database, damaged, of a newer format than FORMAT_VERSION, write-protected, in a folder
    // that is not there) is left as it was found: the store then runs on an empty store in
    // memory until the next open or close, so the game plays on defaults and keeps nothing,
    // and open returns false with log lines naming the file and why.
    bool open(const std::string& path);
    void close();
    // True while a store is open: the file, or the one in memory standing in for it.
    bool isOpen() const;
    // True while the store runs in memory because its file could not be used.
    bool isInMemory() const;
    // The file's path; empty when closed or in memory.
    std::string path() const;
    // The format number stamped into the files this build writes (SQLite's user_version).
    static constexpr int FORMAT_VERSION = 1;

    // A value set with another type is converted as SQLite converts it.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    bool hasKey(const std::string& key);
    // Every stored key with its value as text, sorted by key (dumps and tools).
    std::vector<std::pair<std::string, std::string>> entries();

    // True when the value is stored (inside a Batch: will be stored if the Batch commits).
    // False, with one log line, when it is not: the store is not open, the write failed, or
    // the set belongs to a Batch that failed.
    bool setBoolForKey(const std::string& key, bool value);
    bool setIntegerForKey(const std::string& key, int value);
    bool setFloatForKey(const std::string& key, float value);
    bool setStringForKey(const std::string& key, const std::string& value);
    // Sets are already durable; kept for callers written against a flushing store.
    void flush() {}

    static constexpr int MAIN_THREAD_WAIT_MS = 250;
    static constexpr int WORKER_WAIT_MS = 5000;
    // The calling thread's wait limit, in milliseconds.
    int waitLimitMs() const;
    // Sets both limits in milliseconds (tests, tools); a negative limit counts as 0.
    void setWaitLimits(int mainThreadMs, int workerMs);

    // Groups the sets of one thread into one transaction, committed when the last nested
    // Batch of that thread ends: all of them are stored, or none. While it lives, calls from
    // other threads wait, so it must not wait for another thread that uses the store. Ends on
    // the thread that made it.
    // A Batch fails when its transaction cannot begin (the store is not open, or the file
    // stays locked past the wait limit) or when one of its sets fails: what it had set is
    // rolled back, and every later set of it returns false and stores nothing.
    class Batch {
    public:
        // A Batch of getInstance().
        Batch();
        explicit Batch(KeyValueStore& store);
        // Ends the Batch as commit() does, unless commit() has ended it.
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // Ends this Batch now; the outermost Batch of the thread commits. True when its sets
        // are stored; false when the Batch failed or its commit failed, and then none of its
        // sets is stored (a failed commit is rolled back). A nested Batch returns whether the
        // outer Batch has not failed so far; the outer Batch's commit decides. A second call
        // returns the first call's answer.
        bool commit();

    private:
        KeyValueStore* _store;
        bool _ended = false;
        bool _stored = false;
    };

    // Test tooling: a function called on the writing thread after every set that stored its
    // value (inside a Batch too, before the Batch commits) and after every Batch commit, while
    // the store is held; null (the default) for none. Kill tests stop the process there.
    using WriteHook = void (*)();
    static void setWriteHook(WriteHook hook);

    // A store of its own (tests, tools); the game uses getInstance().
    KeyValueStore();
    ~KeyValueStore();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
