/*
 * Gives the tests a made-up picture, two ways to run the main loop by hand, and scoped objects
 * that swap engine state for the length of a test. That state lives in singletons (the key-value
 * store, the asset root, the Java bridge), so the constructors change it for the whole process and
 * the destructors close, restore or reset it. Both loop helpers wait for the worker threads before
 * they update the scheduler, and the store and the recorder wait for them before they go.
 */
#include "support/GameTestSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/storage/KeyValueStore.h"

#include <atomic>
#include <cstdlib>
#include <variant>

#include <unistd.h>

namespace gametest {

std::vector<std::uint8_t> solidPng(int width, int height, std::uint8_t shade)
{
    // Four bytes a pixel: 2 x 3 pixels take 24. The casts come before the product, so it is not
    // computed in int.
    engine::Image image;
    image.initWithRawData(std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4, shade), width, height);
    return image.encodePng();
}

void settle()
{
    engine::Scheduler* main = engine::Scheduler::getMain();
    // The body runs once even with no worker running, so jobs queued earlier are delivered. A job
    // may start a worker and a worker may queue a job, hence the test of both counts.
    do {
        engine::WorkerThreads::waitAll();
        main->update(0.0f);
        engine::AutoreleasePool::getInstance().clear();
    } while (engine::WorkerThreads::running() > 0 || main->pendingMainThreadCount() > 0);
}

void step(float seconds)
{
    // Waiting first lets what the workers have queued run in this frame of `seconds`, not in a
    // later one of 0 s from settle().
    engine::WorkerThreads::waitAll();
    engine::Scheduler::getMain()->update(seconds);
    engine::AutoreleasePool::getInstance().clear();
    settle();
}

ScopedStore::ScopedStore()
{
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, the counter the stores of one
    // program: gametest-812-0, then gametest-812-1.
    _folder = std::filesystem::temp_directory_path() /
              ("gametest-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so a folder left by an earlier run must go before its store is
    // opened as a new one.
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    engine::KeyValueStore::getInstance().open((_folder / "UserDefault.sqlite").string());
}

ScopedStore::~ScopedStore()
{
    // Workers may still use the store, so they end before it closes, and it closes before its file
    // is removed.
    engine::WorkerThreads::waitAll();
    engine::KeyValueStore::getInstance().close();
    // With an error code remove_all reports a failure instead of throwing, and an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

ScopedResourceRoot::ScopedResourceRoot(const std::string& folder)
    : _previous(engine::FileUtils::getInstance().getResourceRoot())
{
    engine::FileUtils::getInstance().setResourceRoot(folder);
}

ScopedResourceRoot::~ScopedResourceRoot()
{
    engine::FileUtils::getInstance().setResourceRoot(_previous);
}

JavaRecorder::JavaRecorder()
{
    auto& bridge = engine::JavaBridge::getInstance();
    bridge.reset();
    bridge.setDetachHook([this] {
        std::lock_guard<std::mutex> lock(_mutex);
        ++_detached;
    });
}

JavaRecorder::~JavaRecorder()
{
    // The detach hook and the recorded methods capture `this`, so the workers must be done with
    // them before the members go.
    engine::WorkerThreads::waitAll();
    engine::JavaBridge::getInstance().reset();
}

void JavaRecorder::record(const std::string& classPath, const std::string& name, const std::string& signature)
{
    // The callback holds its own copies of the three strings, since it runs after record() has
    // returned.
    engine::JavaBridge::getInstance().registerStaticMethod(
        classPath, name, signature, [this, classPath, name, signature](const engine::JavaBridge::Arguments& args) {
            std::lock_guard<std::mutex> lock(_mutex);
            _calls.push_back({classPath, name, signature, args});
        });
}

std::vector<engine::JavaCall> JavaRecorder::calls() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _calls;
}

std::vector<std::string> JavaRecorder::callLines() const
{
    std::vector<std::string> out;
    // calls() copies the list under the lock, so the lines are built without holding it. A call of
    // `open` with "a" and 3 gives `open a 3`. An argument that is neither string nor int makes
    // std::get throw.
    for (const auto& call : calls()) {
        std::string line = call.name;
        for (const auto& a : call.args)
            line += " " + (std::holds_alternative<std::string>(a) ? std::get<std::string>(a)
                                                                   : std::to_string(std::get<int>(a)));
        out.push_back(line);
    }
    return out;
}

void JavaRecorder::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.clear();
}

int JavaRecorder::detachCount() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _detached;
}

} // namespace gametest
