#pragma once

#include "engine/input/Event.h"

#include <string>
#include <utility>

namespace engine {

// A named event with an optional pointer to the sender's data (not owned; valid during the
// dispatch only).
class EventCustom : public Event {
public:
    explicit EventCustom(std::string eventName) : Event(Type::CUSTOM), _eventName(std::move(eventName)) {}

    const std::string& getEventName() const { return _eventName; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

private:
    std::string _eventName;
    void* _userData = nullptr;
};

} // namespace engine
