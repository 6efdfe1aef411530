#include "engine/storage/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/WorkerThreads.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <thread>

namespace engine {

namespace {

// Stored kinds, kept beside each value so that a read tells absent from false or 0.
enum class Kind : int { BOOLEAN = 0, INTEGER = 1, FLOAT = 2, STRING = 3 };

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key BLOB PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

// KeyValueStore::FORMAT_VERSION, stamped into new files as SQLite's user_version (files made
// before the stamp read 0 and are stamped when opened). A file with a higher number is left alone.
constexpr const char* VERSION_STAMP = "PRAGMA user_version = 1";
static_assert(KeyValueStore::FORMAT_VERSION == 1, "VERSION_STAMP writes the format number");

std::atomic<KeyValueStore::WriteHook> writeHook{nullptr};

void afterWrite()
{
    if (KeyValueStore::WriteHook hook = writeHook.load())
        hook();
}

} // namespace

struct KeyValueStore::Impl {
    std::mutex mutex;
    std::condition_variable batchEnded;
    // The thread whose Batch holds the store, and how deeply its Batches nest.
    std::thread::id batchOwner;
    int batchDepth = 0;
    bool inTransaction = false;
    // The Batch could not begin or one of its sets failed: it stores nothing more.
    bool batchFailed = false;
    bool everOpened = false;
    // The file could not be used; the store runs in memory (see open).
    bool inMemory = false;
    std::atomic<int> mainThreadWaitMs{MAIN_THREAD_WAIT_MS};
    std::atomic<int> workerWaitMs{WORKER_WAIT_MS};

    sqlite3* db = nullptr;
    std::string path;
    sqlite3_stmt* selectStmt = nullptr;
    sqlite3_stmt* upsertStmt = nullptr;

    int waitLimitMs() const
    {
        return WorkerThreads::isWorkerThread() ? workerWaitMs.load() : mainThreadWaitMs.load();
    }

    bool mayEnter() const { return batchDepth == 0 || batchOwner == std::this_thread::get_id(); }
    bool inOwnBatch() const { return batchDepth > 0 && batchOwner == std::this_thread::get_id(); }

    // Waits until no other thread's Batch holds the store.
    std::unique_lock<std::mutex> acquire()
    {
        std::unique_lock<std::mutex> lock(mutex);
        batchEnded.wait(lock, [&] { return mayEnter(); });
        return lock;
    }

    static bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

    // Runs step, an SQLite call that returns its result code, again while the file is locked
    // by another connection, until the calling thread's wait limit has passed. SQLite itself
    // never waits (its busy timeout is 0): between tries the store is let go for a short
    // pause and taken back as acquire() takes it. Without a database after the pause, returns
    // SQLITE_MISUSE.
    template <typename Step>
    int retryWhileBusy(std::unique_lock<std::mutex>& lock, Step step)
    {
        int rc = step();
        if (!isBusy(rc))
            return rc;
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::milliseconds(waitLimitMs());
        auto pause = std::chrono::milliseconds(1);
        while (isBusy(rc)) {
            const auto now = Clock::now();
            if (now >= deadline)
                break;
            lock.unlock();
            std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
            pause = std::min(pause * 2, std::chrono::milliseconds(20));
            lock.lock();
            batchEnded.wait(lock, [&] { return mayEnter(); });
            if (!db)
                return SQLITE_MISUSE;
            rc = step();
        }
        return rc;
    }

    // One statement without result rows, retried while the file is locked.
    bool exec(std::unique_lock<std::mutex>& lock, const char* sql)
    {
        char* error = nullptr;
        const int rc = retryWhileBusy(lock, [&] {
            sqlite3_free(error);
            error = nullptr;
            return db ? sqlite3_exec(db, sql, nullptr, nullptr, &error) : SQLITE_MISUSE;
        });
        if (rc != SQLITE_OK) {
            log("KeyValueStore: %s failed in %s: %s", sql, path.c_str(),
                error ? error : db ? sqlite3_errmsg(db) : "not open");
            sqlite3_free(error);
            return false;
        }
        return true;
    }

    // One statement while the store stays locked (open and close); SQLite waits itself here.
    bool execHeld(const char* sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            log("KeyValueStore: %s failed in %s: %s", sql, path.c_str(), error ? error : sqlite3_errmsg(db));
            sqlite3_free(error);
            return false;
        }
        return true;
    }

    // Opens the file as the store; false (with a log line) when it cannot be used, leaving
    // it as it was found unless it was ours and only the set-up failed.
    bool openFile(const std::string& file)
    {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
            log("KeyValueStore: cannot open %s: %s", file.c_str(), db ? sqlite3_errmsg(db) : "out of memory");
            closeLocked();
            return false;
        }
        // Opening is rare (launch, tests): SQLite may wait up to the thread's limit here.
        sqlite3_busy_timeout(db, waitLimitMs());
        // The version is read before anything writes: a file that is no database, or one of a
        // newer format, is not touched (not even its journal mode).
        int version = -1;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            version = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        if (version < 0) {
            log("KeyValueStore: cannot read %s: %s", file.c_str(), sqlite3_errmsg(db));
            closeLocked();
            return false;
        }
        if (version > FORMAT_VERSION) {
            log("KeyValueStore: %s was written by a newer version (format %d, this build reads %d)", file.c_str(),
                version, FORMAT_VERSION);
            closeLocked();
            return false;
        }
        if (sqlite3_db_readonly(db, "main") == 1) {
            log("KeyValueStore: %s is write-protected", file.c_str());
            closeLocked();
            return false;
        }
        // WAL with synchronous=NORMAL: a commit has been written to the log file when it returns,
        // so it survives a crash or kill of the process (the kernel keeps the written pages);
        // only a power cut or OS crash may drop the last commits, and never corrupts the file.
        // FULL would add an fsync per set, which the first start's hundreds of sets cannot afford.
        if (!execHeld("PRAGMA journal_mode=WAL") || !execHeld("PRAGMA synchronous=NORMAL") || !prepareSchema()) {
            closeLocked();
            return false;
        }
        if (version == 0 && !execHeld(VERSION_STAMP)) {
            closeLocked();
            return false;
        }
        return true;
    }

    // The table and the two statements, in the open database.
    bool prepareSchema()
    {
        if (!execHeld(SCHEMA))
            return false;
        if (sqlite3_prepare_v3(db, "SELECT kind, value FROM entries WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                               &selectStmt, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v3(db,
                               "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3)"
                               " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                               -1, SQLITE_PREPARE_PERSISTENT, &upsertStmt, nullptr) != SQLITE_OK) {
            log("KeyValueStore: cannot prepare statements in %s: %s", path.c_str(), sqlite3_errmsg(db));
            return false;
        }
        return true;
    }

    // An empty store in memory, standing in for a file that cannot be used.
    bool openMemory()
    {
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
            !prepareSchema()) {
            log("KeyValueStore: cannot make a store in memory");
            closeLocked();
            return false;
        }
        inMemory = true;
        return true;
    }

    bool openLocked(const std::string& file)
    {
        closeLocked();
        everOpened = true;
        path = file;
        const bool opened = openFile(file);
        if (!opened) {
            // The game still runs, on defaults: its progress lives until the process ends.
            if (openMemory())
                log("KeyValueStore: %s is left as it is; progress is kept in memory only and is lost when the "
                    "game ends",
                    file.c_str());
        }
        // Reopened inside a Batch: the rest of the Batch goes into the new file as one transaction.
        if (db && batchDepth > 0 && !batchFailed) {
            inTransaction = execHeld("BEGIN IMMEDIATE");
            batchFailed = !inTransaction;
        }
        if (db)
            sqlite3_busy_timeout(db, 0);
        return opened;
    }

    void closeLocked()
    {
        if (inTransaction && db)
            execHeld(batchFailed ? "ROLLBACK" : "COMMIT");
        inTransaction = false;
        sqlite3_finalize(selectStmt);
        sqlite3_finalize(upsertStmt);
        selectStmt = upsertStmt = nullptr;
        if (db)
            sqlite3_close(db);
        db = nullptr;
        inMemory = false;
    }

    // Opens the default store on first use before any explicit open.
    bool ready()
    {
        if (db)
            return true;
        if (!everOpened)
            return openLocked(FileUtils::getInstance().getWritablePath() + "UserDefault.sqlite");
        return false;
    }

    // Ends a failed Batch's transaction at once, so that nothing of it is stored and its thread
    // reads what is stored.
    void failBatch(std::unique_lock<std::mutex>& lock)
    {
        batchFailed = true;
        if (inTransaction && db && !sqlite3_get_autocommit(db))
            exec(lock, "ROLLBACK");
        inTransaction = false;
    }

    // Leaves selectStmt on the key's row and returns its kind, or -1 when the key is absent.
    int find(std::unique_lock<std::mutex>& lock, const std::string& key)
    {
        if (!ready())
            return -1;
        const int rc = retryWhileBusy(lock, [&] {
            sqlite3_reset(selectStmt);
            sqlite3_bind_blob(selectStmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            return sqlite3_step(selectStmt);
        });
        if (rc == SQLITE_ROW)
            return sqlite3_column_int(selectStmt, 0);
        if (rc != SQLITE_DONE)
            log("KeyValueStore: cannot read \"%s\" in %s: %s", key.c_str(), path.c_str(),
                db ? sqlite3_errmsg(db) : "not open");
        if (selectStmt)
            sqlite3_reset(selectStmt);
        return -1;
    }

    template <typename Bind>
    bool store(std::unique_lock<std::mutex>& lock, const std::string& key, Kind kind, Bind bindValue)
    {
        if (inOwnBatch() && batchFailed) {
            log("KeyValueStore: the set of \"%s\" is lost: its Batch failed", key.c_str());
            return false;
        }
        if (!ready()) {
            log("KeyValueStore: not open; the set of \"%s\" is lost", key.c_str());
            if (inOwnBatch())
                batchFailed = true;
            return false;
        }
        // Outside a Batch this one statement is its own transaction, committed when it returns.
        const int rc = retryWhileBusy(lock, [&] {
            sqlite3_reset(upsertStmt);
            sqlite3_bind_blob(upsertStmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsertStmt, 2, static_cast<int>(kind));
            bindValue(upsertStmt, 3);
            return sqlite3_step(upsertStmt);
        });
        if (rc != SQLITE_DONE)
            log("KeyValueStore: cannot write \"%s\" in %s: %s", key.c_str(), path.c_str(),
                db ? sqlite3_errmsg(db) : "not open");
        if (upsertStmt) {
            sqlite3_reset(upsertStmt);
            sqlite3_clear_bindings(upsertStmt);
        }
        if (rc == SQLITE_DONE) {
            afterWrite();
            return true;
        }
        if (inOwnBatch())
            failBatch(lock);
        return false;
    }
};

KeyValueStore& KeyValueStore::getInstance()
{
    static KeyValueStore* instance = new KeyValueStore; // used by worker threads until the process ends
    return *instance;
}

KeyValueStore::KeyValueStore() : _impl(std::make_unique<Impl>()) {}

KeyValueStore::~KeyValueStore()
{
    auto lock = _impl->acquire();
    _impl->closeLocked();
}

bool KeyValueStore::open(const std::string& path)
{
    auto lock = _impl->acquire();
    return _impl->openLocked(path);
}

void KeyValueStore::close()
{
    auto lock = _impl->acquire();
    _impl->closeLocked();
}

bool KeyValueStore::isOpen() const
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return _impl->db != nullptr;
}

std::string KeyValueStore::path() const
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return _impl->db && !_impl->inMemory ? _impl->path : std::string();
}

bool KeyValueStore::isInMemory() const
{
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return _impl->db && _impl->inMemory;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue)
{
    auto lock = _impl->acquire();
    if (_impl->find(lock, key) < 0)
        return defaultValue;
    const bool value = sqlite3_column_int64(_impl->selectStmt, 1) != 0;
    sqlite3_reset(_impl->selectStmt);
    return value;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue)
{
    auto lock = _impl->acquire();
    if (_impl->find(lock, key) < 0)
        return defaultValue;
    const sqlite3_int64 value = sqlite3_column_int64(_impl->selectStmt, 1);
    sqlite3_reset(_impl->selectStmt);
    return static_cast<int>(std::clamp<sqlite3_int64>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

std::vector<std::pair<std::string, std::string>> KeyValueStore::entries()
{
    std::vector<std::pair<std::string, std::string>> out;
    auto lock = _impl->acquire();
    if (!_impl->ready())
        return out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(_impl->db, "SELECT key, CAST(value AS TEXT) FROM entries ORDER BY key", -1, &stmt,
                           nullptr) != SQLITE_OK) {
        log("KeyValueStore: cannot list %s: %s", _impl->path.c_str(), sqlite3_errmsg(_impl->db));
        return out;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* key = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
        const std::size_t keySize = static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        const std::size_t valueSize = static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1));
        out.emplace_back(key ? std::string(key, keySize) : std::string(),
                         value ? std::string(value, valueSize) : std::string());
    }
    sqlite3_finalize(stmt);
    return out;
}

float KeyValueStore::getFloatForKey(const std::string& key, float defaultValue)
{
    auto lock = _impl->acquire();
    if (_impl->find(lock, key) < 0)
        return defaultValue;
    const double value = sqlite3_column_double(_impl->selectStmt, 1);
    sqlite3_reset(_impl->selectStmt);
    return static_cast<float>(value);
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    auto lock = _impl->acquire();
    const int kind = _impl->find(lock, key);
    if (kind < 0)
        return defaultValue;
    std::string value;
    if (kind == static_cast<int>(Kind::STRING)) {
        const void* bytes = sqlite3_column_blob(_impl->selectStmt, 1);
        const int size = sqlite3_column_bytes(_impl->selectStmt, 1);
        if (bytes && size > 0)
            value.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
    } else {
        const unsigned char* text = sqlite3_column_text(_impl->selectStmt, 1);
        if (text)
            value = reinterpret_cast<const char*>(text);
    }
    sqlite3_reset(_impl->selectStmt);
    return value;
}

bool KeyValueStore::hasKey(const std::string& key)
{
    auto lock = _impl->acquire();
    const bool found = _impl->find(lock, key) >= 0;
    sqlite3_reset(_impl->selectStmt);
    return found;
}

bool KeyValueStore::setBoolForKey(const std::string& key, bool value)
{
    auto lock = _impl->acquire();
    return _impl->store(lock, key, Kind::BOOLEAN, [&](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, i, value ? 1 : 0); });
}

bool KeyValueStore::setIntegerForKey(const std::string& key, int value)
{
    auto lock = _impl->acquire();
    return _impl->store(lock, key, Kind::INTEGER, [&](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, i, value); });
}

bool KeyValueStore::setFloatForKey(const std::string& key, float value)
{
    auto lock = _impl->acquire();
    return _impl->store(lock, key, Kind::FLOAT,
                 [&](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, static_cast<double>(value)); });
}

bool KeyValueStore::setStringForKey(const std::string& key, const std::string& value)
{
    auto lock = _impl->acquire();
    return _impl->store(lock, key, Kind::STRING, [&](sqlite3_stmt* s, int i) {
        sqlite3_bind_blob(s, i, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

void KeyValueStore::setWriteHook(WriteHook hook)
{
    writeHook = hook;
}

int KeyValueStore::waitLimitMs() const
{
    return _impl->waitLimitMs();
}

void KeyValueStore::setWaitLimits(int mainThreadMs, int workerMs)
{
    _impl->mainThreadWaitMs = std::max(mainThreadMs, 0);
    _impl->workerWaitMs = std::max(workerMs, 0);
}

KeyValueStore::Batch::Batch() : Batch(KeyValueStore::getInstance()) {}

KeyValueStore::Batch::Batch(KeyValueStore& store) : _store(&store)
{
    Impl& impl = *_store->_impl;
    auto lock = impl.acquire();
    if (impl.inOwnBatch()) {
        ++impl.batchDepth;
        return;
    }
    // Opening the default store here begins the transaction already.
    bool begun = false;
    if (impl.ready()) {
        begun = impl.inTransaction || impl.exec(lock, "BEGIN IMMEDIATE");
        // While the begin waited, another thread's Batch may have come and gone; none holds
        // the store now (exec took it back as acquire does).
    } else {
        log("KeyValueStore: not open; the Batch stores nothing");
    }
    impl.batchOwner = std::this_thread::get_id();
    impl.batchDepth = 1;
    impl.inTransaction = begun;
    impl.batchFailed = !begun;
}

KeyValueStore::Batch::~Batch()
{
    commit();
}

bool KeyValueStore::Batch::commit()
{
    if (_ended)
        return _stored;
    _ended = true;
    Impl& impl = *_store->_impl;
    std::unique_lock<std::mutex> lock(impl.mutex);
    if (impl.batchDepth > 1) {
        --impl.batchDepth;
        _stored = !impl.batchFailed;
        return _stored;
    }
    // Still the owner while committing, so no other thread's call lands in this transaction.
    if (!impl.batchFailed && impl.inTransaction && impl.db && !impl.exec(lock, "COMMIT")) {
        if (impl.db && !sqlite3_get_autocommit(impl.db))
            impl.exec(lock, "ROLLBACK");
        impl.batchFailed = true;
    }
    if (impl.batchFailed && impl.inTransaction && impl.db && !sqlite3_get_autocommit(impl.db))
        impl.exec(lock, "ROLLBACK");
    _stored = !impl.batchFailed;
    if (_stored)
        afterWrite();
    impl.inTransaction = false;
    impl.batchFailed = false;
    impl.batchDepth = 0;
    impl.batchOwner = std::thread::id();
    lock.unlock();
    impl.batchEnded.notify_all();
    return _stored;
}

} // namespace engine
