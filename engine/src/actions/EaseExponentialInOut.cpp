/*
 * Runs an inner action on easing::exponentialInOut progress, which is slow at both ends and very
 * steep around the middle.
 */
#include "engine/actions/EaseExponentialInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action)
{
    auto* ease = new EaseExponentialInOut;
    return wrap(ease, action);
}

EaseExponentialInOut* EaseExponentialInOut::clone() const
{
    return create(cloneInner());
}

float EaseExponentialInOut::ease(float t) const
{
    return easing::exponentialInOut(t);
}

} // namespace engine
