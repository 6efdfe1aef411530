/*
 * Runs an inner action on easing::in progress; a _rate above 1 makes it start slowly.
 */
#include "engine/actions/EaseIn.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    auto* ease = new EaseIn;
    ease->_rate = rate;
    return wrap(ease, action);
}

EaseIn* EaseIn::clone() const
{
    return create(cloneInner(), _rate);
}

float EaseIn::ease(float t) const
{
    return easing::in(t, _rate);
}

} // namespace engine
