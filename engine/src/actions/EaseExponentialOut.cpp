#include "engine/actions/EaseExponentialOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action)
{
    auto* ease = new EaseExponentialOut;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseExponentialOut* EaseExponentialOut::clone() const
{
    return create(_inner ? _inner->clone() : nullptr);
}

float EaseExponentialOut::ease(float t) const
{
    return easing::exponentialOut(t);
}

} // namespace engine
