#include "engine/actions/EaseIn.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    auto* ease = new EaseIn;
    ease->_rate = rate;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseIn* EaseIn::clone() const
{
    return create(_inner ? _inner->clone() : nullptr, _rate);
}

float EaseIn::ease(float t) const
{
    return easing::in(t, _rate);
}

} // namespace engine
