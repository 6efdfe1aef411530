#pragma once

#include "engine/base/Ref.h"
#include "engine/events/NotificationCenter.h"

#include <cstddef>
#include <string>

namespace engine {

// The notification observers of one owner, which go away together: clear(), or the
// destructor. Keep one as a member of whatever observes and clear it when observing should
// stop (a screen on exit); the member's destructor removes whatever is left.
// The observers are registered with this object as their target. Main thread.
class Observers {
public:
    // `owner` (not retained while idle; may be null) is held while each callback runs, so a
    // callback may free its owner.
    explicit Observers(Ref* owner = nullptr) : _owner(owner) {}
    ~Observers() { clear(); }
    Observers(const Observers&) = delete;
    Observers& operator=(const Observers&) = delete;

    // Calls `callback` for every post of `name` until clear(). A name observed already keeps
    // its first callback.
    void observe(const std::string& name, NotificationCenter::Callback callback);
    // Removes every observer added here; the number removed.
    int clear();
    bool isObserving(const std::string& name) const;

private:
    Ref* _owner;
    std::size_t _count = 0;
};

} // namespace engine
