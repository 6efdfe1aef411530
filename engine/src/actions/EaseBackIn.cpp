/*
 * Runs an inner action on easing::backIn progress, which dips below 0 before it climbs to 1.
 */
#include "engine/actions/EaseBackIn.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBackIn* EaseBackIn::create(ActionInterval* action)
{
    auto* ease = new EaseBackIn;
    return wrap(ease, action);
}

EaseBackIn* EaseBackIn::clone() const
{
    return create(cloneInner());
}

float EaseBackIn::ease(float t) const
{
    return easing::backIn(t);
}

} // namespace engine
