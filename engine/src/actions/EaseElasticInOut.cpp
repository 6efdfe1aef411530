/*
 * Runs an inner action on easing::elasticInOut progress, swinging around 0 and later around 1;
 * clones must carry _period along.
 */
#include "engine/actions/EaseElasticInOut.h"

#include "engine/actions/Easing.h"

namespace engine {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period)
{
    auto* ease = new EaseElasticInOut;
    ease->_period = period;
    return wrap(ease, action);
}

EaseElasticInOut* EaseElasticInOut::clone() const
{
    return create(cloneInner(), _period);
}

float EaseElasticInOut::ease(float t) const
{
    return easing::elasticInOut(t, _period);
}

} // namespace engine
