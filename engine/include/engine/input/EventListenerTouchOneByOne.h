#pragma once

#include "engine/input/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

// Gets each touch on its own. onTouchBegan (required) claims a touch by returning true; only
// claimed touches reach the moved, ended and cancelled callbacks (each optional). With
// swallowing on, a claimed touch reaches no listener after this one. Main thread.
class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__touch_one_by_one";

    // Autoreleased, swallowing off.
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }
    bool checkAvailable() const override;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // The touches this listener claimed and that have not ended (owned by the dispatcher).
    const std::vector<Touch*>& getClaimedTouches() const { return _claimedTouches; }

protected:
    EventListenerTouchOneByOne();

private:
    friend class EventDispatcher;

    bool _swallowTouches = false;
    std::vector<Touch*> _claimedTouches;
};

} // namespace engine
