#include "engine/actions/EaseBounceIn.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action)
{
    auto* ease = new EaseBounceIn;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseBounceIn* EaseBounceIn::clone() const
{
    return create(_inner ? _inner->clone() : nullptr);
}

float EaseBounceIn::ease(float t) const
{
    return easing::bounceIn(t);
}

} // namespace engine
