/*
 * Runs an inner action on easing::exponentialIn progress, which stays near 0 for long and gains
 * most at the end.
 */
#include "engine/actions/EaseExponentialIn.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action)
{
    auto* ease = new EaseExponentialIn;
    return wrap(ease, action);
}

EaseExponentialIn* EaseExponentialIn::clone() const
{
    return create(cloneInner());
}

float EaseExponentialIn::ease(float t) const
{
    return easing::exponentialIn(t);
}

} // namespace engine
