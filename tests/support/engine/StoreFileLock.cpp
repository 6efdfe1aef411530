/*
 * Holds a store's file locked through a second SQLite connection and sets the store's wait limits
 * to zero meanwhile. The old limits are read first, one on the constructing thread and one on a
 * worker, and restored last.
 */
#include "support/engine/StoreFileLock.h"

#include "engine/platform/WorkerThreads.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <future>

namespace enginetest {

namespace {

// The worker limit as a worker sees it.
int workerLimit(engine::KeyValueStore& store)
{
    std::promise<int> limit;
    // The limit depends on the calling thread, so it has to be asked for on a worker; get() blocks
    // until the answer is set.
    engine::WorkerThreads::start([&] { limit.set_value(store.waitLimitMs()); });
    return limit.get_future().get();
}

} // namespace

StoreFileLock::StoreFileLock(engine::KeyValueStore& store)
    : _store(store), _mainThreadWaitMs(store.waitLimitMs()), _workerWaitMs(workerLimit(store))
{
    _store.setWaitLimits(0, 0);
    const std::string file = store.path();
    if (file.empty()) {
        ADD_FAILURE() << "StoreFileLock: the store is not open";
        return;
    }
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "StoreFileLock: cannot lock " << file << ": " << (_db ? sqlite3_errmsg(_db) : "no memory");
        // A failed open can still leave a handle that needs closing; closing null does nothing.
        sqlite3_close(_db);
        _db = nullptr;
    }
}

StoreFileLock::~StoreFileLock()
{
    release();
    _store.setWaitLimits(_mainThreadWaitMs, _workerWaitMs);
}

void StoreFileLock::release()
{
    if (!_db)
        return;
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(_db);
    _db = nullptr;
}

} // namespace enginetest
