/*
 * Runs an inner action on easing::sineInOut progress, half a cosine wave that is slow at both
 * ends.
 */
#include "engine/actions/EaseSineInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action)
{
    auto* ease = new EaseSineInOut;
    return wrap(ease, action);
}

EaseSineInOut* EaseSineInOut::clone() const
{
    return create(cloneInner());
}

float EaseSineInOut::ease(float t) const
{
    return easing::sineInOut(t);
}

} // namespace engine
