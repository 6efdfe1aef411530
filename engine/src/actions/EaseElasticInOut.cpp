#include "engine/actions/EaseElasticInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period)
{
    auto* ease = new EaseElasticInOut;
    ease->_period = period;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseElasticInOut* EaseElasticInOut::clone() const
{
    return create(_inner ? _inner->clone() : nullptr, _period);
}

float EaseElasticInOut::ease(float t) const
{
    return easing::elasticInOut(t, _period);
}

} // namespace engine
