#pragma once

#include "engine/input/EventListener.h"

#include <functional>
#include <string>

namespace engine {

class EventCustom;

// Calls back on every custom event of one name. Main thread.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    // Autoreleased; null (and a log line) without a callback.
    static EventListenerCustom* create(const std::string& eventName, Callback callback);

    bool checkAvailable() const override;

protected:
    EventListenerCustom(const std::string& eventName, Callback callback);

private:
    friend class EventDispatcher;

    Callback _callback;
};

} // namespace engine
