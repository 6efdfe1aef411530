#include "engine/actions/EaseSineInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action)
{
    auto* ease = new EaseSineInOut;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseSineInOut* EaseSineInOut::clone() const
{
    return create(_inner ? _inner->clone() : nullptr);
}

float EaseSineInOut::ease(float t) const
{
    return easing::sineInOut(t);
}

} // namespace engine
