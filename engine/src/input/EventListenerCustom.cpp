/*
 * Builds the listener for one named event, using the name as the listener id that sortedListeners
 * matches on.
 */
#include "engine/input/EventListenerCustom.h"

#include "engine/base/Log.h"

#include <utility>

namespace engine {

EventListenerCustom::EventListenerCustom(const std::string& eventName, Callback callback)
    : EventListener(Type::CUSTOM, eventName), _callback(std::move(callback))
{
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback)
{
    if (!callback) {
        log("EventListenerCustom::create: no callback for \"%s\"", eventName.c_str());
        return nullptr;
    }
    auto* listener = new EventListenerCustom(eventName, std::move(callback));
    // The caller gets no reference of its own and must register or retain the listener before the
    // pool drains.
    listener->autorelease();
    return listener;
}

bool EventListenerCustom::checkAvailable() const
{
    return static_cast<bool>(_callback);
}

} // namespace engine
