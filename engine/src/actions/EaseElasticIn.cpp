#include "engine/actions/EaseElasticIn.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period)
{
    auto* ease = new EaseElasticIn;
    ease->_period = period;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseElasticIn* EaseElasticIn::clone() const
{
    return create(_inner ? _inner->clone() : nullptr, _period);
}

float EaseElasticIn::ease(float t) const
{
    return easing::elasticIn(t, _period);
}

} // namespace engine
