/*
 * Runs an inner action on easing::sineIn progress, a quarter cosine wave that starts slowly and
 * speeds up.
 */
#include "engine/actions/EaseSineIn.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseSineIn* EaseSineIn::create(ActionInterval* action)
{
    auto* ease = new EaseSineIn;
    return wrap(ease, action);
}

EaseSineIn* EaseSineIn::clone() const
{
    return create(cloneInner());
}

float EaseSineIn::ease(float t) const
{
    return easing::sineIn(t);
}

} // namespace engine
