#include "engine/actions/EaseOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    auto* ease = new EaseOut;
    ease->_rate = rate;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseOut* EaseOut::clone() const
{
    return create(_inner ? _inner->clone() : nullptr, _rate);
}

float EaseOut::ease(float t) const
{
    return easing::out(t, _rate);
}

} // namespace engine
