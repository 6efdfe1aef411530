/*
 * Runs an inner action on easing::inOut progress; a _rate above 1 makes it slow at both ends.
 */
#include "engine/actions/EaseInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    auto* ease = new EaseInOut;
    ease->_rate = rate;
    return wrap(ease, action);
}

EaseInOut* EaseInOut::clone() const
{
    return create(cloneInner(), _rate);
}

float EaseInOut::ease(float t) const
{
    return easing::inOut(t, _rate);
}

} // namespace engine
