#include "engine/actions/EaseSineOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseSineOut* EaseSineOut::create(ActionInterval* action)
{
    auto* ease = new EaseSineOut;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseSineOut* EaseSineOut::clone() const
{
    return create(_inner ? _inner->clone() : nullptr);
}

float EaseSineOut::ease(float t) const
{
    return easing::sineOut(t);
}

} // namespace engine
