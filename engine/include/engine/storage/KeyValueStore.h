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
// Failures (disk full, unreadable file) are logged; gets then return the default.
class KeyValueStore {
public:
    static KeyValueStore& getInstance();

    // Opens (creating) the store file. Used before any open, the store opens writable
    // folder + "UserDefault.sqlite" by itself; after close() it stays closed until opened.
    // Closes any store open before. False and a log line on failure.
    bool open(const std::string& path);
    void close();
    bool isOpen() const;
    std::string path() const;

    // A value set with another type is converted as SQLite converts it.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    bool hasKey(const std::string& key);
    // Every stored key with its value as text, sorted by key (dumps and tools).
    std::vector<std::pair<std::string, std::string>> entries();

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);
    // Sets are already durable; kept for callers written against a flushing store.
    void flush() {}

    // Groups the sets of one thread into one transaction, committed when the last nested
    // Batch of that thread ends. While it lives, calls from other threads wait, so it must not
    // wait for another thread that uses the store. Ends on the thread that made it.
    class Batch {
    public:
        // A Batch of getInstance().
        Batch();
        explicit Batch(KeyValueStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KeyValueStore* _store;
    };

    // A store of its own (tests, tools); the game uses getInstance().
    KeyValueStore();
    ~KeyValueStore();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
