#include "engine/actions/EaseInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    auto* ease = new EaseInOut;
    ease->_rate = rate;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseInOut* EaseInOut::clone() const
{
    return create(_inner ? _inner->clone() : nullptr, _rate);
}

float EaseInOut::ease(float t) const
{
    return easing::inOut(t, _rate);
}

} // namespace engine
