/*
 * Runs an inner action on easing::backOut progress, which rises above 1 and then settles back.
 */
#include "engine/actions/EaseBackOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action)
{
    auto* ease = new EaseBackOut;
    return wrap(ease, action);
}

EaseBackOut* EaseBackOut::clone() const
{
    return create(cloneInner());
}

float EaseBackOut::ease(float t) const
{
    return easing::backOut(t);
}

} // namespace engine
