/*
 * Attaches touch listeners to a node's event dispatcher and takes them off again, with the
 * caller's reference showing whether one is still attached.
 */
#include "engine/ui/TouchHandlers.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

void TouchHandlers::detach(Node* owner, RefPtr<EventListenerTouchOneByOne>& listener)
{
    // An empty reference makes a second detach harmless.
    if (!listener)
        return;
    owner->getEventDispatcher()->removeEventListener(listener.get());
    listener.reset();
}

void TouchHandlers::registerFor(Node* owner, EventListenerTouchOneByOne* listener)
{
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
}

} // namespace engine
