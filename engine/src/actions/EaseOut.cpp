/*
 * Runs an inner action on easing::out progress; a _rate above 1 makes it start fast.
 */
#include "engine/actions/EaseOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    auto* ease = new EaseOut;
    ease->_rate = rate;
    return wrap(ease, action);
}

EaseOut* EaseOut::clone() const
{
    return create(cloneInner(), _rate);
}

float EaseOut::ease(float t) const
{
    return easing::out(t, _rate);
}

} // namespace engine
