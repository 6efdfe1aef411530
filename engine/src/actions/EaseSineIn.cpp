#include "engine/actions/EaseSineIn.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseSineIn* EaseSineIn::create(ActionInterval* action)
{
    auto* ease = new EaseSineIn;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseSineIn* EaseSineIn::clone() const
{
    return create(_inner ? _inner->clone() : nullptr);
}

float EaseSineIn::ease(float t) const
{
    return easing::sineIn(t);
}

} // namespace engine
