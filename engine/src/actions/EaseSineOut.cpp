/*
 * Runs an inner action on easing::sineOut progress, a quarter sine wave that starts fast and slows
 * down.
 */
#include "engine/actions/EaseSineOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseSineOut* EaseSineOut::create(ActionInterval* action)
{
    auto* ease = new EaseSineOut;
    return wrap(ease, action);
}

EaseSineOut* EaseSineOut::clone() const
{
    return create(cloneInner());
}

float EaseSineOut::ease(float t) const
{
    return easing::sineOut(t);
}

} // namespace engine
