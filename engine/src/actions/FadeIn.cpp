/*
 * Fades the target to opacity 255 from the opacity it has at the start.
 */
#include "engine/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float seconds)
{
    auto* fade = new FadeIn;
    fade->initWithDuration(seconds, 255);
    fade->autorelease();
    return fade;
}

FadeIn* FadeIn::clone() const
{
    return create(_duration);
}

} // namespace engine
