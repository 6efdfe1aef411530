#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {

class Event;
class Node;
class Touch;

// Hooks a node's touch handlers to the event dispatcher through a one-by-one listener the node
// keeps (`listener` holds the one reference the node owns). Main thread.
class TouchHandlers {
public:
    // When `listener` is empty: a new listener, swallowing as asked, that calls owner's public
    // onTouchBegan and those of onTouchMoved, onTouchEnded, onTouchCancelled it has, registered
    // with the scene-graph priority of `owner`. Nothing when `listener` is set already.
    template <class T>
    static void attach(RefPtr<EventListenerTouchOneByOne>& listener, T* owner, bool swallow)
    {
        if (listener)
            return;
        listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [owner](Touch* t, Event* e) { return owner->onTouchBegan(t, e); };
        if constexpr (requires(Touch* t, Event* e) { owner->onTouchMoved(t, e); })
            listener->onTouchMoved = [owner](Touch* t, Event* e) { owner->onTouchMoved(t, e); };
        if constexpr (requires(Touch* t, Event* e) { owner->onTouchEnded(t, e); })
            listener->onTouchEnded = [owner](Touch* t, Event* e) { owner->onTouchEnded(t, e); };
        if constexpr (requires(Touch* t, Event* e) { owner->onTouchCancelled(t, e); })
            listener->onTouchCancelled = [owner](Touch* t, Event* e) { owner->onTouchCancelled(t, e); };
        registerFor(owner, listener.get());
    }

    // Unregisters `listener` from the dispatcher of `owner` and empties it; nothing when empty.
    static void detach(Node* owner, RefPtr<EventListenerTouchOneByOne>& listener);

private:
    static void registerFor(Node* owner, EventListenerTouchOneByOne* listener);
};

} // namespace engine
