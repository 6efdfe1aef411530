#include "engine/actions/EaseBackOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action)
{
    auto* ease = new EaseBackOut;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseBackOut* EaseBackOut::clone() const
{
    return create(_inner ? _inner->clone() : nullptr);
}

float EaseBackOut::ease(float t) const
{
    return easing::backOut(t);
}

} // namespace engine
