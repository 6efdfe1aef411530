/*
 * Takes up time without touching the target: update is empty, so only the duration matters.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float seconds)
{
    auto* delay = new DelayTime;
    delay->initWithDuration(seconds);
    delay->autorelease();
    return delay;
}

DelayTime* DelayTime::clone() const
{
    return create(_duration);
}

void DelayTime::update(float) {}

} // namespace engine
