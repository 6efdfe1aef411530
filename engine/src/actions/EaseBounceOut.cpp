#include "engine/actions/EaseBounceOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action)
{
    auto* ease = new EaseBounceOut;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseBounceOut* EaseBounceOut::clone() const
{
    return create(_inner ? _inner->clone() : nullptr);
}

float EaseBounceOut::ease(float t) const
{
    return easing::bounceOut(t);
}

} // namespace engine
