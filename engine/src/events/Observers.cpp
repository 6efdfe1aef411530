/*
 * Registers callbacks with the shared NotificationCenter under this object's address, so that one
 * clear() call can remove them together.
 */
#include "engine/events/Observers.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

#include <utility>

namespace engine {

void Observers::observe(const std::string& name, NotificationCenter::Callback callback)
{
    NotificationCenter& center = NotificationCenter::getInstance();
    // A second observe of the same name leaves the first callback in place.
    if (center.hasObserver(this, name))
        return;
    if (!callback) {
        log("Observers::observe: no callback for \"%s\"", name.c_str());
        return;
    }
    center.addObserver(this, name, [owner = _owner, callback = std::move(callback)](Ref* object) {
        // The callback may drop the last other reference to the owner, so one is held here until
        // it returns.
        RefPtr<Ref> keep(owner);
        callback(object);
    });
    ++_count;
}

int Observers::clear()
{
    if (_count == 0)
        return 0;
    _count = 0;
    return NotificationCenter::getInstance().removeAllObservers(this);
}

bool Observers::isObserving(const std::string& name) const
{
    return NotificationCenter::getInstance().hasObserver(const_cast<Observers*>(this), name);
}

} // namespace engine
