#include "engine/actions/EaseElasticOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    auto* ease = new EaseElasticOut;
    ease->_period = period;
    if (!ease->initWithAction(action)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseElasticOut* EaseElasticOut::clone() const
{
    return create(_inner ? _inner->clone() : nullptr, _period);
}

float EaseElasticOut::ease(float t) const
{
    return easing::elasticOut(t, _period);
}

} // namespace engine
