/*
 * Fades the target to opacity 0 from the opacity it has at the start.
 */
#include "engine/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float seconds)
{
    auto* fade = new FadeOut;
    fade->initWithDuration(seconds, 0);
    fade->autorelease();
    return fade;
}

FadeOut* FadeOut::clone() const
{
    return create(_duration);
}

} // namespace engine
