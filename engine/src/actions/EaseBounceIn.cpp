/*
 * Runs an inner action on easing::bounceIn progress, whose bounces grow until the last one reaches
 * 1.
 */
#include "engine/actions/EaseBounceIn.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action)
{
    auto* ease = new EaseBounceIn;
    return wrap(ease, action);
}

EaseBounceIn* EaseBounceIn::clone() const
{
    return create(cloneInner());
}

float EaseBounceIn::ease(float t) const
{
    return easing::bounceIn(t);
}

} // namespace engine
