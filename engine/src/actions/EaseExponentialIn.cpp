#include "engine/actions/EaseExponentialIn.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action)
{
    auto* ease = new EaseExponentialIn;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseExponentialIn* EaseExponentialIn::clone() const
{
    return create(_inner ? _inner->clone() : nullptr);
}

float EaseExponentialIn::ease(float t) const
{
    return easing::exponentialIn(t);
}

} // namespace engine
