#include "engine/actions/EaseExponentialInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action)
{
    auto* ease = new EaseExponentialInOut;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseExponentialInOut* EaseExponentialInOut::clone() const
{
    return create(_inner ? _inner->clone() : nullptr);
}

float EaseExponentialInOut::ease(float t) const
{
    return easing::exponentialInOut(t);
}

} // namespace engine
