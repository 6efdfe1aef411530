#include "engine/actions/EaseBackInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action)
{
    auto* ease = new EaseBackInOut;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseBackInOut* EaseBackInOut::clone() const
{
    return create(_inner ? _inner->clone() : nullptr);
}

float EaseBackInOut::ease(float t) const
{
    return easing::backInOut(t);
}

} // namespace engine
