#pragma once

#include "engine/storage/KeyValueStore.h"

#include <string>

struct sqlite3;

namespace enginetest {

// Another connection to a store file that holds its write lock (BEGIN IMMEDIATE) from
// construction until release() or destruction, as another process would. For as long as
// the object lives, the given store's wait limits are 0 on every thread, so a blocked call
// fails at once; the previous limits come back at destruction. A failure to take the lock is
// a test failure (ADD_FAILURE), not a throw.
class StoreFileLock {
public:
    explicit StoreFileLock(engine::KeyValueStore& store);
    ~StoreFileLock();
    StoreFileLock(const StoreFileLock&) = delete;
    StoreFileLock& operator=(const StoreFileLock&) = delete;

    // Ends the other connection's transaction without writing; the limits stay 0.
    void release();
    bool held() const { return _db != nullptr; }

private:
    engine::KeyValueStore& _store;
    sqlite3* _db = nullptr;
    int _mainThreadWaitMs = 0;
    int _workerWaitMs = 0;
};

} // namespace enginetest
