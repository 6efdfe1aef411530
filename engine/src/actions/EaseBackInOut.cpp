/*
 * Runs an inner action on easing::backInOut progress, which dips below 0 early and rises above 1
 * late.
 */
#include "engine/actions/EaseBackInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action)
{
    auto* ease = new EaseBackInOut;
    return wrap(ease, action);
}

EaseBackInOut* EaseBackInOut::clone() const
{
    return create(cloneInner());
}

float EaseBackInOut::ease(float t) const
{
    return easing::backInOut(t);
}

} // namespace engine
