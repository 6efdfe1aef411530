/*
 * Creates autoreleased touch listeners that share one id, and requires onTouchBegan, since a touch
 * is claimed only through its result.
 */
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    auto* listener = new EventListenerTouchOneByOne;
    listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::checkAvailable() const
{
    return static_cast<bool>(onTouchBegan);
}

} // namespace engine
