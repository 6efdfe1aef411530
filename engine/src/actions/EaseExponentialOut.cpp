/*
 * Runs an inner action on easing::exponentialOut progress, which gains most at the start and then
 * creeps up to 1.
 */
#include "engine/actions/EaseExponentialOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action)
{
    auto* ease = new EaseExponentialOut;
    return wrap(ease, action);
}

EaseExponentialOut* EaseExponentialOut::clone() const
{
    return create(cloneInner());
}

float EaseExponentialOut::ease(float t) const
{
    return easing::exponentialOut(t);
}

} // namespace engine
