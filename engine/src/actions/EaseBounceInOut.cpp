/*
 * Runs an inner action on easing::bounceInOut progress, with growing bounces up to halfway and
 * shrinking ones after.
 */
#include "engine/actions/EaseBounceInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action)
{
    auto* ease = new EaseBounceInOut;
    return wrap(ease, action);
}

EaseBounceInOut* EaseBounceInOut::clone() const
{
    return create(cloneInner());
}

float EaseBounceInOut::ease(float t) const
{
    return easing::bounceInOut(t);
}

} // namespace engine
