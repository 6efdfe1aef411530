/*
 * Runs an inner action on easing::bounceOut progress, which touches 1 early and then falls back in
 * shrinking bounces.
 */
#include "engine/actions/EaseBounceOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action)
{
    auto* ease = new EaseBounceOut;
    return wrap(ease, action);
}

EaseBounceOut* EaseBounceOut::clone() const
{
    return create(cloneInner());
}

float EaseBounceOut::ease(float t) const
{
    return easing::bounceOut(t);
}

} // namespace engine
