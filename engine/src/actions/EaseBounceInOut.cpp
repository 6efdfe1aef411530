#include "engine/actions/EaseBounceInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action)
{
    auto* ease = new EaseBounceInOut;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseBounceInOut* EaseBounceInOut::clone() const
{
    return create(_inner ? _inner->clone() : nullptr);
}

float EaseBounceInOut::ease(float t) const
{
    return easing::bounceInOut(t);
}

} // namespace engine
