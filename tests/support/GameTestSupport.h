#pragma once

#include "engine/platform/JavaBridge.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace gametest {

// A node made as the game's create() functions make theirs: init() and autorelease; null
// (and freed) when init fails. Main thread.
template <typename T>
T* createNode()
{
    auto* node = new T;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// A PNG file's bytes: width x height pixels whose four channels are all `shade`.
std::vector<std::uint8_t> solidPng(int width, int height, std::uint8_t shade);

// Runs the main loop until it is idle: waits for every worker thread, then runs a frame of
// 0 seconds on the main scheduler (its run-on-main-thread queue) and drains the autorelease
// pool as the director does at the end of a frame, again and again while workers run or
// main-thread jobs wait. Main thread.
void settle();
// One frame of `seconds` on the main scheduler, then settle(). Main thread.
void step(float seconds);

// A key-value store file of its own, in a new temporary folder, open while the object lives;
// the previous store is closed, and the folder is removed at the end.
class ScopedStore {
public:
    ScopedStore();
    ~ScopedStore();
    ScopedStore(const ScopedStore&) = delete;
    ScopedStore& operator=(const ScopedStore&) = delete;
    const std::filesystem::path& folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

// Points the asset root at a folder for the scope and restores the previous root after it.
class ScopedResourceRoot {
public:
    explicit ScopedResourceRoot(const std::string& folder);
    ~ScopedResourceRoot();
    ScopedResourceRoot(const ScopedResourceRoot&) = delete;
    ScopedResourceRoot& operator=(const ScopedResourceRoot&) = delete;

private:
    std::string _previous;
};

// Plays the Java activity: records the calls of the static methods it is told about and
// counts the worker threads that detach. The bridge is reset when it starts and when it ends.
// Calls may arrive on any thread.
class JavaRecorder {
public:
    JavaRecorder();
    ~JavaRecorder();
    JavaRecorder(const JavaRecorder&) = delete;
    JavaRecorder& operator=(const JavaRecorder&) = delete;

    void record(const std::string& classPath, const std::string& name, const std::string& signature);
    std::vector<engine::JavaCall> calls() const;
    // Each call as one line: its name, then every argument after a space.
    std::vector<std::string> callLines() const;
    void clear();
    int detachCount() const;

private:
    mutable std::mutex _mutex;
    std::vector<engine::JavaCall> _calls;
    int _detached = 0;
};

} // namespace gametest
