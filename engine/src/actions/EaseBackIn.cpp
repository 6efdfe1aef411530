#include "engine/actions/EaseBackIn.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseBackIn* EaseBackIn::create(ActionInterval* action)
{
    auto* ease = new EaseBackIn;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseBackIn* EaseBackIn::clone() const
{
    return create(_inner ? _inner->clone() : nullptr);
}

float EaseBackIn::ease(float t) const
{
    return easing::backIn(t);
}

} // namespace engine
