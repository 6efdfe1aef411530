#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Named notifications delivered synchronously, in order of adding, on the main thread.
// Observers may be added or removed while a post is being delivered: one removed during a
// post is not called afterwards; one added during a post is called from the next post on.
// Targets are not retained.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter& getInstance();

    // Adding the same target and name twice keeps the first and logs nothing.
    void addObserver(void* target, const std::string& name, Callback callback);
    void removeObserver(void* target, const std::string& name);
    // Returns how many were removed.
    int removeAllObservers(void* target);
    void postNotification(const std::string& name, Ref* object = nullptr);
    bool hasObserver(void* target, const std::string& name) const;
    std::size_t observerCount(const std::string& name) const;
    // Every observer gone (tests).
    void reset();

private:
    struct Observer {
        void* target;
        std::string name;
        Callback callback;
        bool removed;
    };
    std::vector<Observer> _observers;
    int _posting = 0;
};

} // namespace engine
