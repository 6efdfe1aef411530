/*
 * Delivers named notifications to registered callbacks, in the order of their registration and on
 * the main thread. Callbacks may add or remove observers, or post again, while a post is running.
 * For this the center counts nested posts: during a post removals only mark entries, and the
 * outermost post erases the marked ones when it ends.
 */
#include "engine/events/NotificationCenter.h"

#include "engine/base/MainThread.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::getInstance()
{
    static NotificationCenter* center = new NotificationCenter; // lives until the process ends
    return *center;
}

void NotificationCenter::addObserver(void* target, const std::string& name, Callback callback)
{
    ENGINE_ASSERT_MAIN_THREAD();
    // One entry per target and name: a second registration is dropped and the first callback
    // stays.
    if (hasObserver(target, name))
        return;
    _observers.push_back(Observer{target, name, std::move(callback), false});
}

void NotificationCenter::removeObserver(void* target, const std::string& name)
{
    ENGINE_ASSERT_MAIN_THREAD();
    for (auto& o : _observers)
        if (o.target == target && o.name == name)
            o.removed = true;
    // Erasing during a post would shift later entries under the running loop, which could then
    // skip one.
    if (_posting == 0)
        _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                        [](const Observer& o) { return o.removed; }),
                         _observers.end());
}

// Returns how many observers this call removed; entries already marked during a post are not
// counted again.
int NotificationCenter::removeAllObservers(void* target)
{
    ENGINE_ASSERT_MAIN_THREAD();
    int count = 0;
    for (auto& o : _observers) {
        if (o.target == target && !o.removed) {
            o.removed = true;
            ++count;
        }
    }
    if (_posting == 0)
        _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                        [](const Observer& o) { return o.removed; }),
                         _observers.end());
    return count;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    ENGINE_ASSERT_MAIN_THREAD();
    ++_posting;
    // Observers added during this post sit past `count` and wait for the next post; the
    // vector may grow, so entries are read by index, and the callback is copied first.
    const std::size_t count = _observers.size();
    for (std::size_t i = 0; i < count && i < _observers.size(); ++i) {
        // The mark is read just before each call, so an observer removed by an earlier callback of
        // this post is not called any more.
        if (_observers[i].removed || _observers[i].name != name)
            continue;
        Callback callback = _observers[i].callback;
        callback(object);
    }
    // In a nested post the count is still above 0 here, and the cleanup is left to the outer one.
    if (--_posting == 0)
        _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                        [](const Observer& o) { return o.removed; }),
                         _observers.end());
}

bool NotificationCenter::hasObserver(void* target, const std::string& name) const
{
    // Marked entries count as gone, so a callback can remove an observer and add it again within
    // one post; the new entry lands at the end.
    return std::any_of(_observers.begin(), _observers.end(), [&](const Observer& o) {
        return !o.removed && o.target == target && o.name == name;
    });
}

std::size_t NotificationCenter::observerCount(const std::string& name) const
{
    return static_cast<std::size_t>(std::count_if(_observers.begin(), _observers.end(),
        [&](const Observer& o) { return !o.removed && o.name == name; }));
}

void NotificationCenter::reset()
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (_posting == 0) {
        _observers.clear();
        return;
    }
    // Inside a post the entries must stay in place; marking them stops further calls, and the
    // outermost post erases them.
    for (auto& o : _observers)
        o.removed = true;
}

} // namespace engine
